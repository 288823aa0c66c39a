#pragma once

#include "engine/maths/Maths.h"

#include <cstdint>
#include <vector>

class Team;
namespace Qel {
class Unit;
}

// Where the units stand in this frame, packed together and sorted into square cells of the ground. Every
// walker looks at its neighbours in every frame: in a throng, fetching each of them from the scene, or even
// looking at every unit on the field, would cost more than the rest of the game.
class Crowd {
public:
    // As the units stood when it was first asked for in this frame.
    static Crowd& OfThisFrame();

    // The sum of the pushes of all but its enemies: each is 1 at no distance and fades out at `radius`.
    // They are added up in the order of the units, so that the sum does not depend on the cells.
    glm::vec3 PushOn(const Qel::Unit& unit, float radius);

private:
    void Gather();
    void SortIntoCells();
    // The column (along x) or row (along z) of the cell that holds `coordinate`, kept on the grid.
    int CellAlong(float coordinate, float corner, int last) const;

    int64_t _frame = -1;
    // Of each unit that takes up room.
    std::vector<glm::vec3> _positions;
    std::vector<const Team*> _teams;

    // The cells cover the units from the corner at their least x and z; the rows follow each other along z.
    glm::vec2 _corner{0};
    float _cellSize = 0;
    int _columns = 0;
    int _rows = 0;
    // The units of each cell in turn, each cell's in the order above. So the cells of one row are a single
    // run of it. Units that stand nowhere, as at an infinite or undefined place, are in no cell.
    std::vector<uint32_t> _byCell;
    // Where each cell's units start in `_byCell`, and after them where they end.
    std::vector<uint32_t> _cellStarts;
    // The cell of each unit, or -1.
    std::vector<int> _cellOf;
    // A bit for each unit, set for those within a walker's reach, and clear between walkers.
    std::vector<uint64_t> _isNear;
};
