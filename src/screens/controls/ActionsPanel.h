/*
 * Declares a panel that ties four button widgets to the action context of the hero's controller.
 * Fields binds the buttons by name, and Dependencies names the two services that are injected at
 * the start. The services report changes through events, and the private handlers turn those into
 * button updates.
 */
#pragma once

#include "units/equipment/EquipmentManager.h"
#include "units/hero/UserUnitController.h"

class ActionButtonWidget;

// Keeps four buttons showing the four actions that the hero has on offer.
class ActionsPanel final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = ActionsPanel;
        return std::tuple{field("buttonMain", &S::_buttonMain),
                          field("buttonSecondaryA", &S::_buttonSecondaryA),
                          field("buttonSecondaryB", &S::_buttonSecondaryB),
                          field("buttonSecondaryC", &S::_buttonSecondaryC)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = ActionsPanel;
        return std::tuple{field("Controller", &S::_controller),
                          field("EquipmentManager", &S::_equipmentManager)};
    }

private:
    // Lives only as long as one pass over the buttons. The action pointer belongs to the
    // controller's context and is null when that position has no action.
    struct Pair {
        // A reference, so the button can be changed even through a const Pair.
        ActionButtonWidget& Button;
        const UserUnitController::UserAction* Action;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Needs a controller and all four buttons, as it dereferences them unchecked. Callers test the
    // controller first or run from an event.
    std::array<Pair, 4> Pairs() const;
    void OnContextChanged() const;
    void OnSlotChanged(const EquipmentManager::Slot& slot) const;

    // Empty until the start. The panel outlives both when the camp is reloaded.
    Ref<UserUnitController> _controller;
    Ref<EquipmentManager> _equipmentManager;

    Ref<ActionButtonWidget> _buttonMain;
    Ref<ActionButtonWidget> _buttonSecondaryA;
    Ref<ActionButtonWidget> _buttonSecondaryB;
    Ref<ActionButtonWidget> _buttonSecondaryC;
};
