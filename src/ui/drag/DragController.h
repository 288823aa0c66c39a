#pragma once

#include "engine/scene/Component.h"
#include "ui/drag/IDragItem.h"

#include <glm/glm.hpp>

#include <vector>

// Moves a copy of a dragged widget under the first touch and tracks the drop target there. What a
// drop means is for the screen to decide. One drag at a time; disabling the controller interrupts it.
class DragController : public Component {
public:
    // The positions are screen pixels.
    Event<IDragItem&, glm::vec2> onBeginDrag;
    // It ended over no target.
    Event<IDragItem&, glm::vec2> onInterruptDrag;
    Event<IDragItem&, IDragTarget&, glm::vec2> onFinishDrag;
    // From the first target straight onto the second.
    Event<IDragTarget&, IDragTarget&, glm::vec2> onTargetChanged;
    Event<IDragTarget&, glm::vec2> onTargetAquired;
    Event<IDragTarget&, glm::vec2> onTargetLost;

    // Adds to the items it listens to; call Clear before handing over the same ones again.
    void Setup(const std::vector<IDragItem*>& items);
    void Clear();

    bool IsDragging() const { return static_cast<bool>(_itemClone); }
    const Ref<IDragItem>& DraggedItem() const { return _draggedItem; }
    const Ref<IDragTarget>& DragTarget() const { return _dragTarget; }
    // The copy, which listeners of onBeginDrag may style.
    const Ref<UiRect>& ItemClone() const { return _itemClone; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("itemParentRect", &DragController::_itemParentRect)};
    }

private:
    void OnFrame() override;
    void OnDisable() override;

    void OnBeginDragWidget(IDragItem& item);
    void OnEndDragWidget(IDragItem& item);
    UiRect& CopyForDragging(const UiRect& original) const;
    void Track(IDragTarget* target, glm::vec2 position);
    void Interrupt();
    void EndDrag();

    // The layer that the copy lives on.
    Ref<UiRect> _itemParentRect;

    std::vector<Ref<IDragItem>> _items;
    Ref<IDragItem> _draggedItem;
    Ref<IDragTarget> _dragTarget;
    Ref<UiRect> _itemClone;
    bool _isEnding = false;
};
