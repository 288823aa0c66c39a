#pragma once

#include "engine/canvas/layout/Layout.h"

// Puts its children in cells of one size, row by row from the top left.
class Grid : public Layout {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Box& area) const override;

    static constexpr auto Fields(auto field) {
        using S = Grid;
        return std::tuple_cat(Layout::Fields(field),
                              std::tuple{field("Cell", &S::_cell), field("Spacing", &S::_spacing),
                                         field("Columns", &S::_columns), field("Align", &S::_alignment)});
    }

private:
    int ColumnsIn(float width) const;
    glm::vec2 BlockSize(int columns) const;

    glm::vec2 _cell{100};
    float _spacing = 0;
    int _columns = 0; // 0 for as many as fit
    Alignment _alignment = Alignment::Top;
};
