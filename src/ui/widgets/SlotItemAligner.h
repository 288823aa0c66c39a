#pragma once

#include "engine/scene/Component.h"

#include <vector>

// Keeps each child of its object on the slot of the same index. Spare children stay where they are.
class SlotItemAligner : public Component {
public:
    const std::vector<Ref<SceneObject>>& Slots() const { return _slots; }
    // An empty list brings its own slots back.
    void OverrideSlots(std::vector<Ref<SceneObject>> slots);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_slots", &SlotItemAligner::_slots),
                          field("_setSize", &SlotItemAligner::_setSize)};
    }

private:
    void OnFrame() override { Align(); }
    void OnLateFrame() override { Align(); }

    void Align() const;

    std::vector<Ref<SceneObject>> _slots;
    // The children take the slots' sizes too.
    bool _setSize = false;
    std::vector<Ref<SceneObject>> _overridenSlots;
};
