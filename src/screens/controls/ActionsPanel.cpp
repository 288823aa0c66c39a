/*
 * Shows the hero's current actions on four buttons and keeps their lock and cooldown state up to
 * date. A context change refreshes all four buttons, a slot change only those whose action uses
 * that slot, and OnFrame copies the values that change over time. All three paths go through
 * Pairs, which reads the controller's context anew, so no action pointer is kept between calls.
 */
#include "screens/controls/ActionsPanel.h"

#include "core/di/ContainerHolder.h"
#include "screens/controls/ActionButtonWidget.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/hero/HeroActions.h"

void ActionsPanel::OnStart() {
    BuildUp(this);
    // An enable that comes before the start finds no controller and returns early, so the work is
    // done again here once BuildUp has filled the references.
    OnEnable();
}

void ActionsPanel::OnEnable() {
    if (!_controller)
        return;
    OnContextChanged();
    _controller->onContextChanged.Subscribe(this, &ActionsPanel::OnContextChanged);
    if (_equipmentManager)
        _equipmentManager->onSlotChanged.Subscribe(this, &ActionsPanel::OnSlotChanged);
}

void ActionsPanel::OnDisable() {
    // Each reference is tested by itself, since the camp may have taken either one away before the
    // panel is disabled.
    if (_controller)
        _controller->onContextChanged.UnsubscribeAll(this);
    if (_equipmentManager)
        _equipmentManager->onSlotChanged.UnsubscribeAll(this);
}

void ActionsPanel::OnFrame() {
    if (!_controller)
        return;
    for (const auto& [button, action] : Pairs()) {
        if (!action)
            continue;
        button.SetIsLocked(action->IsLocked());
        button.SetIsOnCooldown(action->IsOnCooldown());
        button.SetCooldownRemain(action->CooldownRemain());
    }
}

std::array<ActionsPanel::Pair, 4> ActionsPanel::Pairs() const {
    const UserUnitController::ActionsContext& context = _controller->Context();
    return {{{*_buttonMain, context.main},
             {*_buttonSecondaryA, context.secondaryA},
             {*_buttonSecondaryB, context.secondaryB},
             {*_buttonSecondaryC, context.secondaryC}}};
}

void ActionsPanel::OnContextChanged() const {
    for (const auto& [button, action] : Pairs()) {
        // An action that is missing from the context hides its button.
        button.Object().SetActive(action != nullptr);
        if (action)
            button.Display(*action);
    }
}

void ActionsPanel::OnSlotChanged(const EquipmentManager::Slot& slot) const {
    for (const auto& [button, action] : Pairs()) {
        const auto* useItem = dynamic_cast<const UserUnitController::UseItem*>(action);
        // Slots are compared by address, so two slots with equal contents are still told apart.
        if (useItem && useItem->Slot() == &slot) {
            button.Object().SetActive(true);
            button.Display(*useItem);
        }
    }
}
