#pragma once

#include "engine/maths/Maths.h"

#include <cstdint>
#include <vector>

class Team;
namespace Qel {
class Unit;
}

// Where the units stand in this frame, packed together. Every walker looks at all its neighbours in every
// frame, and in a throng fetching each of them from the scene would cost more than the rest of the game.
class Crowd {
public:
    // As the units stood when it was first asked for in this frame.
    static Crowd& OfThisFrame();

    // The sum of the pushes of all but its enemies: each is 1 at no distance and fades out at `radius`.
    glm::vec3 PushOn(const Qel::Unit& unit, float radius);

private:
    void Gather();

    int64_t _frame = -1;
    // Of each unit that takes up room.
    std::vector<glm::vec3> _positions;
    std::vector<const Team*> _teams;
    // Room for an index to every one of them.
    std::vector<uint32_t> _near;
};
