/*
 * Loads the control bindings from a resource and hands them to the base asset, then gives typed
 * access to the actions of one map. Each phase of those actions is relayed to a single replaceable
 * listener, which is read at the moment an action fires. A missing resource or an unknown scheme
 * name ends in an exception.
 */
#include "units/input/UserControlls.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view DescriptionPath = "Configs/UserControlls";

InputDescription LoadDescription() {
    const auto description = Resources::LoadAsset<InputDescription>(DescriptionPath);
    if (!description)
        throw std::runtime_error(std::string(DescriptionPath) + " is missing");
    return *description;
}

} // namespace

// The base must be complete before UnitControlls is built, because that member finds its actions
// and map by name in it. Base classes are constructed before members, so the order holds.
UserControlls::UserControlls() : InputActionAsset(LoadDescription()) {}

const ControlScheme& UserControlls::Scheme(std::string_view name) const {
    const auto found = std::ranges::find(ControlSchemes(), name, &ControlScheme::Name);
    if (found == ControlSchemes().end())
        throw std::out_of_range("There is no control scheme " + std::string(name));
    return *found;
}

UserControlls::UnitControllsActions::UnitControllsActions(InputActionAsset& asset)
    : Move(asset.GetAction("Move")), MainAction(asset.GetAction("MainAction")),
      SecondaryActionA(asset.GetAction("SecondaryActionA")),
      SecondaryActionB(asset.GetAction("SecondaryActionB")),
      SecondaryActionC(asset.GetAction("SecondaryActionC")), Inventory(asset.GetAction("Inventory")),
      Debug(asset.GetAction("Debug")), _map(asset.GetMap("Unit Controlls")) {
    Relay(Move, &IUnitControllsActions::OnMove);
    Relay(MainAction, &IUnitControllsActions::OnMainAction);
    Relay(SecondaryActionA, &IUnitControllsActions::OnSecondaryActionA);
    Relay(SecondaryActionB, &IUnitControllsActions::OnSecondaryActionB);
    Relay(SecondaryActionC, &IUnitControllsActions::OnSecondaryActionC);
    Relay(Inventory, &IUnitControllsActions::OnInventory);
    Relay(Debug, &IUnitControllsActions::OnDebug);
}

void UserControlls::UnitControllsActions::Relay(InputAction& action,
                                                void (IUnitControllsActions::*handler)(const InputAction&)) {
    // One handler serves all three phases, so a listener has to tell them apart from the action it
    // is given.
    for (auto* phase : {&action.onStarted, &action.onPerformed, &action.onCancelled}) {
        phase->Subscribe(this, [this, handler](const InputAction& source) {
            // Reading the listener here, not when subscribing, lets SetCallbacks take effect
            // without new subscriptions.
            if (_callbacks)
                (*_callbacks.*handler)(source);
        });
    }
}
