#pragma once

#include "engine/canvas/layout/Layout.h"

// Lines its children up. A child keeps the width and height that its rectangle sets, and where that is 0 it
// takes what its content asks for. Spare room goes to the children that "Grow"; when room is short, those
// that are sized by their content give way.
class StackLayout : public Layout {
public:
    // Takes over the padding, spacing, alignment, order and stretching of another row or column.
    void CopySettings(const StackLayout& other);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Box& area) const override;

    static constexpr auto Fields(auto field) {
        using S = StackLayout;
        return std::tuple_cat(Layout::Fields(field),
                              std::tuple{field("Spacing", &S::_spacing), field("Align", &S::_alignment),
                                         field("Reverse", &S::_isReversed),
                                         field("Stretch", &S::_stretches)});
    }

protected:
    static constexpr int X = 0;
    static constexpr int Y = 1;

    StackLayout(int axis, Alignment alignment, bool stretches)
        : _axis(axis), _alignment(alignment), _stretches(stretches) {}

private:
    struct Entry {
        UiRect* Item;
        glm::vec2 Size{0};
        glm::bvec2 IsFixed{false};
    };
    using Entries = std::vector<Entry>;

    Entries WishedWidths() const;
    static void WishHeights(Entries& entries);
    float Extent(const Entries& entries, int axis) const;
    void Fit(Entries& entries, int axis, float room) const;

    int _axis;
    float _spacing = 0;
    Alignment _alignment;
    bool _isReversed = false;
    bool _stretches; // children with no size of their own across the line span all of it
};

// From left to right.
class Row : public StackLayout {
public:
    Row() : StackLayout(X, Alignment::Center, false) {}
};

// From top to bottom.
class Column : public StackLayout {
public:
    Column() : StackLayout(Y, Alignment::Top, true) {}
};
