#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/UiComponent.h"
#include "engine/canvas/layout/IContentSize.h"

#include <utility>
#include <vector>

// Places the rectangles of its object's active children, in place of their anchors.
class Layout : public UiComponent, public IContentSize {
public:
    // The enabled layout on that rectangle's object, if any.
    static const Layout* On(const UiRect& rect);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    // Gives each child its cell in `area`.
    virtual void Arrange(const Box& area) const = 0;

    static constexpr auto Fields(auto field) { return std::tuple{field("Padding", &Layout::_padding)}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<UiRect*> Items() const;
    static float GrowthOf(const UiRect& item) { return item._grow; }
    static void Assign(UiRect& item, const Box& cell) {
        if (std::exchange(item._cell, cell) != cell)
            item.MarkReshaped();
    }

private:
    Insets _padding;
};
