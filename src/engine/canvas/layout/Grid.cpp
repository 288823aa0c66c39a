/*
 * Lays out equal cells in rows and reports the room they take. The column count is settled first,
 * from the setting or the width, and the size of the whole block and the place of each cell follow
 * from it.
 */
#include "engine/canvas/layout/Grid.h"

#include <algorithm>

float Grid::ContentWidth() const {
    // With no set count it asks for room for all items in one row.
    const int columns = _columns > 0 ? _columns : std::max(1, static_cast<int>(Items().size()));
    return BlockSize(columns).x + Padding().Total().x;
}

float Grid::ContentHeight(float width) const {
    return BlockSize(ColumnsIn(width)).y + Padding().Total().y;
}

void Grid::Arrange(const Box& area) const {
    const int columns = ColumnsIn(area.Width());
    const Box room = area.Inset(Padding());
    const glm::vec2 block = BlockSize(columns);
    // The lower left corner of the top left cell. Rows go down from it, so with 3 columns index 5
    // is 2 steps right and 1 down.
    const glm::vec2 first =
        room.Min + (room.Size() - block) * FractionsOf(_alignment) + glm::vec2(0, block.y - _cell.y);
    for (int index = 0; UiRect * item : Items()) {
        const glm::vec2 steps(index % columns, -(index / columns));
        Assign(*item, Box::FromCorner(first + steps * (_cell + _spacing), _cell));
        ++index;
    }
}

int Grid::ColumnsIn(float width) const {
    if (_columns > 0)
        return _columns;
    constexpr float tolerance = 0.01f;
    // The extra spacing gives each column one, the last included: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3 columns. The tolerance keeps rounding from losing the third.
    const float room = width - Padding().Total().x + _spacing + tolerance;
    return std::max(1, static_cast<int>(room / std::max(_cell.x + _spacing, 1.f)));
}

glm::vec2 Grid::BlockSize(int columns) const {
    const int count = static_cast<int>(Items().size());
    // The rows are rounded up, so 7 items in 3 columns take 3 rows. With no items the result would
    // be minus the spacing, hence the limit at 0.
    const glm::vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    return glm::max(cells * (_cell + _spacing) - _spacing, 0.f);
}
