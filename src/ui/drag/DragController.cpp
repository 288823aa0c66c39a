/*
 * Turns the begin and end events of the items into a drag: a begin makes the copy, OnFrame moves
 * it and tracks the target, and an end leads to EndDrag. The existence of the copy is what marks a
 * drag as running. A drag cut short goes through Interrupt, which drops the target first and then
 * ends in the same way.
 */
#include "ui/drag/DragController.h"

#include "base/Log.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "utils/view/GUIUtils.h"

namespace {

glm::vec2 FingerPosition() {
    return Input::Touches().empty() ? glm::vec2(0) : Input::Touches().front().Position;
}

} // namespace

void DragController::Setup(const std::vector<IDragItem*>& items) {
    for (IDragItem* item : items) {
        item->OnBeginDrag.Subscribe(this, &DragController::OnBeginDragWidget);
        item->OnEndDrag.Subscribe(this, &DragController::OnEndDragWidget);
        _items.emplace_back(item);
    }
}

void DragController::Clear() {
    // The list is emptied before the loop, and items destroyed in the meantime are skipped.
    for (const Ref<IDragItem>& item : std::exchange(_items, {})) {
        if (item) {
            item->OnBeginDrag.Unsubscribe(this, &DragController::OnBeginDragWidget);
            item->OnEndDrag.Unsubscribe(this, &DragController::OnEndDragWidget);
        }
    }
}

void DragController::OnFrame() {
    if (!IsDragging())
        return;
    // An item destroyed in mid-drag can no longer raise its end, so the drag is ended here.
    if (!_draggedItem) {
        Interrupt();
        return;
    }
    // Without a touch the copy and the target stay as they were until the item raises its end.
    if (Input::Touches().empty())
        return;

    const glm::vec2 position = FingerPosition();
    _itemClone->Object().SetPosition({position, 0});
    const SceneObject* element = GUIUtils::GetUIElement(position);
    Track(element ? element->GetComponent<IDragTarget>() : nullptr, position);
}

void DragController::OnDisable() {
    // A listener of the drop may hide the screen; that drag is as good as over.
    if (!_isEnding)
        Interrupt();
}

void DragController::OnBeginDragWidget(IDragItem& item) {
    if (IsDragging())
        return;
    _draggedItem = &item;
    _itemClone = &CopyForDragging(item.DraggedRect());
    onBeginDrag.Raise(item, FingerPosition());
}

void DragController::OnEndDragWidget(IDragItem& item) {
    // Also drops the end of an item whose begin was refused because another drag was running.
    if (_draggedItem != &item)
        return;
    // A screen that was closed earlier in this frame has not been disabled yet, but takes no more drops.
    if (IsBeingDestroyed())
        Interrupt();
    else
        EndDrag();
}

UiRect& DragController::CopyForDragging(const UiRect& original) const {
    UiRect& copy = Instantiate(original, original.Object().Parent());
    copy.SetAnchors(Anchors::At({0.5f, 0.5f}));
    // With the pivot in the middle, OnFrame centres the copy on the finger. The size is read from
    // the original, as new anchors may have altered that of the copy.
    copy.SetPivot({0.5f, 0.5f});
    copy.SetSize(original.Size());
    copy.Object().SetParent(&_itemParentRect->Object(), Keep::World);
    // The copy lies right under the finger and would otherwise take the hit meant for the drop
    // target.
    copy.Object().GetOrAddComponent<AlphaGroup>().BlocksHits = false;
    return copy;
}

// Raises one event per change of target: from none to A it is aquired, from A to B changed, from A
// to none lost. The same target again raises nothing.
void DragController::Track(IDragTarget* target, glm::vec2 position) {
    // Before the event, whose listener may hide the screen and so interrupt the drag.
    IDragTarget* previous = std::exchange(_dragTarget, target).Get();
    if (target == previous)
        return;

    if (!target)
        onTargetLost.Raise(*previous, position);
    else if (!previous)
        onTargetAquired.Raise(*target, position);
    else
        onTargetChanged.Raise(*previous, *target, position);
}

void DragController::Interrupt() {
    if (!IsDragging())
        return;
    // With the target gone, EndDrag raises onInterruptDrag and not onFinishDrag. If a listener of
    // onTargetLost disables the controller, the nested call ends the drag and the EndDrag below
    // finds nothing left to do.
    Track(nullptr, FingerPosition());
    EndDrag();
}

void DragController::EndDrag() {
    // Set while the listeners run, so that OnDisable does not end the same drag a second time.
    _isEnding = true;
    try {
        if (_draggedItem && _dragTarget)
            onFinishDrag.Raise(*_draggedItem, *_dragTarget, FingerPosition());
        else if (_draggedItem)
            onInterruptDrag.Raise(*_draggedItem, FingerPosition());
    } catch (...) {
        // Or the copy would stay on the screen, and every later drag be refused.
        Log::CurrentException(Describe());
    }
    _isEnding = false;

    _draggedItem = nullptr;
    _dragTarget = nullptr;
    if (const Ref<UiRect> copy = std::exchange(_itemClone, nullptr))
        Destroy(copy->Object());
}
