/*
 * Places children one after another along one axis. Widths are wished for and fitted to the room
 * first, then heights are asked for at those widths and fitted in turn, as wrapped text grows
 * taller when it gets narrower. ContentHeight takes the same steps up to the wished heights, so
 * its answer matches what Arrange will need.
 */
#include "engine/canvas/layout/StackLayout.h"

#include "engine/canvas/layout/SizeFitter.h"

#include <algorithm>

namespace {

glm::bvec2 FixedSides(const UiRect& item) {
    const auto* fitter = item.Object().GetComponent<SizeFitter>();
    // A side is fixed by a positive size of its own, unless a fitter on the item sizes that side
    // to its content.
    return {item.SizeDelta().x > 0 && !(fitter && fitter->FitsWidth()),
            item.SizeDelta().y > 0 && !(fitter && fitter->FitsHeight())};
}

} // namespace

void StackLayout::CopySettings(const StackLayout& other) {
    _spacing = other._spacing;
    _alignment = other._alignment;
    _isReversed = other._isReversed;
    _stretches = other._stretches;
    // Comes last, as it also asks for the new layout. The axis is not copied.
    SetPadding(other.Padding());
}

void StackLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Rect().InvalidateLayout();
}

float StackLayout::ContentWidth() const {
    return Extent(WishedWidths(), X) + Padding().Total().x;
}

float StackLayout::ContentHeight(float width) const {
    Entries entries = WishedWidths();
    Fit(entries, X, width - Padding().Total().x);
    WishHeights(entries);
    return Extent(entries, Y) + Padding().Total().y;
}

void StackLayout::Arrange(const Box& area) const {
    const Box room = area.Inset(Padding());
    Entries entries = WishedWidths();
    Fit(entries, X, room.Width());
    WishHeights(entries);
    Fit(entries, Y, room.Height());

    // Positions grow upwards, so a column is laid out from its last child.
    if (_isReversed != (_axis == Y))
        std::ranges::reverse(entries);
    const glm::vec2 place = FractionsOf(_alignment);
    // Room left over goes before the first item by alignment: 300 of room, 200 of items and a
    // place of 0.5 start it 50 in.
    float along = room.Min[_axis] + (room.Size()[_axis] - Extent(entries, _axis)) * place[_axis];
    for (const Entry& entry : entries) {
        // Across the axis each item is aligned by its own size; the next line replaces the other
        // coordinate.
        glm::vec2 corner = room.Min + (room.Size() - entry.Size) * place;
        corner[_axis] = along;
        Assign(*entry.Item, Box::FromCorner(corner, entry.Size));
        along += entry.Size[_axis] + _spacing;
    }
}

StackLayout::Entries StackLayout::WishedWidths() const {
    Entries entries;
    for (UiRect* item : Items()) {
        const glm::bvec2 isFixed = FixedSides(*item);
        // The height stays 0 until WishHeights, which needs the fitted width.
        entries.push_back(
            {item, {isFixed.x ? item->SizeDelta().x : SizeFitter::ContentWidth(*item), 0}, isFixed});
    }
    return entries;
}

void StackLayout::WishHeights(Entries& entries) {
    for (auto& [item, size, isFixed] : entries)
        size.y = isFixed.y ? item->SizeDelta().y : SizeFitter::ContentHeight(*item, size.x);
}

float StackLayout::Extent(const Entries& entries, int axis) const {
    // Starting at minus one spacing cancels the one added with the first item: three items of 50
    // with gaps of 10 give -10 + 3 * 60 = 170. Across the axis the largest item counts.
    float extent = axis == _axis && !entries.empty() ? -_spacing : 0;
    for (const Entry& entry : entries)
        extent = axis == _axis ? extent + _spacing + entry.Size[axis] : std::max(extent, entry.Size[axis]);
    return extent;
}

void StackLayout::Fit(Entries& entries, int axis, float room) const {
    if (axis != _axis) {
        for (Entry& entry : entries) {
            // Fixed items keep their size across the axis even when they exceed the room.
            if (!entry.IsFixed[axis])
                entry.Size[axis] = _stretches ? room : std::min(entry.Size[axis], room);
        }
        return;
    }

    // Spare room is shared by growth, to fixed items as well. A shortage is taken from the unfixed
    // ones by size: 100 and 200 in a room of 240 lose 20 and 40.
    const float spare = room - Extent(entries, axis);
    const auto share = [&](const Entry& entry) {
        if (spare > 0)
            return GrowthOf(*entry.Item);
        return entry.IsFixed[axis] ? 0 : entry.Size[axis];
    };
    float total = 0;
    for (const Entry& entry : entries)
        total += share(entry);
    // Nobody can grow or shrink, and the shares below would divide by zero.
    if (total <= 0)
        return;
    // Where fixed items alone exceed the room, the others would fall below zero, so they stop
    // there.
    for (Entry& entry : entries)
        entry.Size[axis] = std::max(0.f, entry.Size[axis] + spare * share(entry) / total);
}
