/*
 * Finds the earliest added area that a box overlaps. Each area is known by its place in `_areas`,
 * and layers and cells hold only such places, in rising order, so a scan can stop at its first
 * hit. Clear starts each fill by setting the screen and cell size; after that, adds and searches
 * may be mixed, as a search first sorts in what a large layer has gained.
 */
#include "screens/markers/AreaGrid.h"

#include <algorithm>
#include <utility>

void AreaGrid::Clear(const Box& screen) {
    _screen = screen;
    // A screen of 1600 by 800 gives cells of 100 by 50. The lower bound of 1 keeps a screen
    // without size from causing a division by zero later.
    _cellSize = glm::max(screen.Size(), glm::vec2(1)) / float(Cells);
    _areas.clear();
    for (const size_t kind : _filled) {
        Layer& layer = _layers[kind];
        layer.All.clear();
        // Cells are filled only by sorting, so a layer that was never sorted in this fill has none
        // to empty.
        if (std::exchange(layer.Sorted, 0) == 0)
            continue;
        for (Places& cell : layer.Cells)
            cell.clear();
    }
    _filled.clear();
}

size_t AreaGrid::FindKind(std::type_index kind) {
    // If the kind is not found, this is the size of `_layers`, which is the very index that the
    // new layer takes.
    _lastKind = std::ranges::find(_layers, kind, &Layer::Kind) - _layers.begin();
    if (_lastKind == _layers.size())
        _layers.emplace_back(kind, Places{}, std::vector<Places>(Cells * Cells));
    return _lastKind;
}

void AreaGrid::Add(const Box& area, size_t kind) {
    Layer& layer = _layers.at(kind);
    // Asked before the push, so that a kind is listed once per fill.
    if (layer.All.empty())
        _filled.push_back(kind);
    layer.All.push_back(_areas.size());
    _areas.push_back(area);
}

const Box* AreaGrid::FirstHit(const Box& box, std::optional<size_t> passed) const {
    // One past the last place stands for no hit, and each hit lowers it.
    size_t first = _areas.size();
    // Those that lie after the first hit so far need no look.
    const auto lowerToFirstHit = [&](const Places& places) {
        for (const size_t each : places) {
            if (each >= first)
                return;
            if (_areas[each].Overlaps(box)) {
                first = each;
                return;
            }
        }
    };
    std::optional<glm::ivec4> under;
    for (const size_t kind : _filled) {
        if (kind == passed)
            continue;
        Layer& layer = _layers[kind];
        // As the first of a layer was added before the others, a layer can be passed over by that one.
        if (layer.All.front() >= first)
            continue;
        if (layer.All.size() <= Few) {
            lowerToFirstHit(layer.All);
            continue;
        }
        if (layer.Sorted < layer.All.size())
            Sort(layer);
        if (!under)
            under = CellsUnder(box);
        // An area that reaches into several cells may be met more than once, which does not change
        // the lowest place found.
        for (int row = under->y; row <= under->w; ++row) {
            for (int column = under->x; column <= under->z; ++column)
                lowerToFirstHit(layer.Cells[row * Cells + column]);
        }
    }
    return first < _areas.size() ? &_areas[first] : nullptr;
}

void AreaGrid::Sort(Layer& layer) const {
    // Goes on from where the last sort stopped. Pushing in rising order keeps each cell fit for
    // the early return in FirstHit.
    for (; layer.Sorted < layer.All.size(); ++layer.Sorted) {
        const size_t each = layer.All[layer.Sorted];
        const glm::ivec4 under = CellsUnder(_areas[each]);
        for (int row = under.y; row <= under.w; ++row) {
            for (int column = under.x; column <= under.z; ++column)
                layer.Cells[row * Cells + column].push_back(each);
        }
    }
}

// Inline, as every search asks it.
inline glm::ivec4 AreaGrid::CellsUnder(const Box& box) const {
    // Brought into range before it is made whole, which also makes 0 of what is not a number.
    const auto cell = [](float at) {
        return static_cast<int>(std::min(std::max(0.f, at), float(Cells - 1)));
    };
    // With cells 100 wide and the screen starting at 0, a box from -30 to 250 covers columns 0 to
    // 2.
    const glm::vec2 from = (box.Min - _screen.Min) / _cellSize;
    const glm::vec2 to = (box.Max - _screen.Min) / _cellSize;
    return {cell(from.x), cell(from.y), cell(to.x), cell(to.y)};
}
