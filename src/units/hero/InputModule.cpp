/*
 * Connects the input actions to the controller's handlers and polls the move direction once per
 * Update. The subscriptions live from Enable to Disable, with the controller as subscriber.
 */
#include "units/hero/InputModule.h"

#include "units/input/UserControlls.h"

// Defined here, where UserControlls is a complete type, as the unique_ptr to it needs.
UserUnitController::InputModule::InputModule() = default;
UserUnitController::InputModule::~InputModule() = default;

void UserUnitController::InputModule::Initialize(UserUnitController& controller) {
    // Stores the controller, which Enable passes to each subscription, so it has to come first.
    Module::Initialize(controller);
    _inputActionCollection = std::make_unique<UserControlls>();
    Enable();
}

void UserUnitController::InputModule::Update() {
    if (_inputActionCollection)
        _moveDirection = _inputActionCollection->UnitControlls.Move.Value();
}

void UserUnitController::InputModule::Enable() {
    // A second call while enabled must stop here, or the handlers would be subscribed again.
    if (!_inputActionCollection || _inputActionCollection->UnitControlls.IsEnabled())
        return;
    UserControlls::UnitControllsActions& actions = _inputActionCollection->UnitControlls;
    actions.MainAction.onStarted.Subscribe(_controller, &UserUnitController::OnCallMain);
    actions.SecondaryActionA.onPerformed.Subscribe(_controller, &UserUnitController::OnCallSecondaryA);
    actions.SecondaryActionB.onPerformed.Subscribe(_controller, &UserUnitController::OnCallSecondaryB);
    actions.SecondaryActionC.onPerformed.Subscribe(_controller, &UserUnitController::OnCallSecondaryC);
    actions.Inventory.onPerformed.Subscribe(_controller, &UserUnitController::OnCallInventory);
    actions.Debug.onPerformed.Subscribe(_controller, &UserUnitController::OpenDebugWindow);
    actions.Enable();
}

void UserUnitController::InputModule::Disable() {
    if (!_inputActionCollection)
        return;
    // Clears both events on each action, so it need not know which of the two Enable used.
    for (InputAction& action : _inputActionCollection->UnitControlls.Get().Actions()) {
        action.onStarted.UnsubscribeAll(_controller);
        action.onPerformed.UnsubscribeAll(_controller);
        action.Disable();
    }
}
