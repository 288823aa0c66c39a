#pragma once

#include "engine/canvas/Box.h"

#include <optional>
#include <typeindex>
#include <vector>

// Areas of the screen, each of a kind, kept in the order in which they were added. Those of a kind are a
// layer; a layer of many is sorted into a coarse grid over the screen, so that a search only looks at the
// areas near the box, and at none of a kind that it passes over. A layer is sorted only when a search first
// needs it to be, as most searches pass over the largest. All room taken is kept for the next fill.
class AreaGrid {
public:
    // The number by which the grid knows the kind from now on. Widgets come in runs of a kind, and telling
    // two kinds apart compares their names.
    size_t KindOf(std::type_index kind) {
        return _lastKind < _layers.size() && _layers[_lastKind].Kind == kind ? _lastKind : FindKind(kind);
    }

    // Forgets them all, and lays the grid over this screen.
    void Clear(const Box& screen);
    void Add(const Box& area, size_t kind);
    // The first one added that overlaps the box, of any kind but `passed`.
    const Box* FirstHit(const Box& box, std::optional<size_t> passed) const;

private:
    static constexpr int Cells = 16; // along each side of the screen
    static constexpr size_t Few = 4; // areas of a layer that are looked through one by one

    // Areas by their places in `_areas`, in order.
    using Places = std::vector<size_t>;

    struct Layer {
        std::type_index Kind;
        Places All;
        // For each cell, row by row: those of the first `Sorted` that reach into it.
        std::vector<Places> Cells;
        size_t Sorted = 0;
    };

    size_t FindKind(std::type_index kind);
    // Brings the layer's cells up to date with all that it holds.
    void Sort(Layer& layer) const;

    // Of the cells that the box reaches into: the lowest and highest column and row. Cells at the edges hold
    // all that lies beyond them, too.
    glm::ivec4 CellsUnder(const Box& box) const;

    Box _screen;
    glm::vec2 _cellSize{1.f / Cells};
    std::vector<Box> _areas;
    // Their cells are sorted by searches, which change nothing that they find.
    mutable std::vector<Layer> _layers;
    std::vector<size_t> _filled; // the kinds that hold any, in the order of their first
    size_t _lastKind = 0;        // the one last asked for
};
