/*
 * Copies position and rotation, and the size if asked, from slots to children by index. This is
 * repeated on each frame and late frame, so what moves a child in between is overruled.
 */
#include "ui/widgets/SlotItemAligner.h"

#include "engine/canvas/UiRect.h"

void SlotItemAligner::OverrideSlots(std::vector<Ref<SceneObject>> slots) {
    _overridenSlots = std::move(slots);
    Align();
}

void SlotItemAligner::Align() const {
    const std::vector<Ref<SceneObject>>& slots = _overridenSlots.empty() ? _slots : _overridenSlots;
    const std::vector<SceneObject*>& items = Object().Children();
    // With five children and three slots, only the first three children are placed.
    for (size_t i = 0; i < std::min(items.size(), slots.size()); ++i) {
        items[i]->SetPosition(slots[i]->Position());
        items[i]->SetRotation(slots[i]->Rotation());
        if (_setSize)
            UiRect::Of(*items[i]).SetSize(UiRect::Of(*slots[i]).Size());
    }
}
