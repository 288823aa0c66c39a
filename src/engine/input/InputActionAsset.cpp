/*
 * Builds the live maps and actions from a description and looks them up by name, id or binding
 * mask. One BindingFilter is passed by reference through each map to its actions, so a later
 * change to it reaches them all. Maps and actions sit in deques, which do not move their elements
 * as they grow, so pointers to actions last as long as the asset. Lookups walk the description's
 * order afresh on each call, and the first match wins.
 */
#include "engine/input/InputActionAsset.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

InputActionMap::InputActionMap(const InputMapDescription& description, const BindingFilter& filter)
    : _name(description.Name), _id(description.Id) {
    for (const InputActionDescription& action : description.Actions)
        _actions.emplace_back(action, filter);
}

bool InputActionMap::IsEnabled() const {
    // A map without actions reads as disabled, even straight after Enable.
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}
void InputActionMap::Enable() {
    std::ranges::for_each(_actions, &InputAction::Enable);
}
void InputActionMap::Disable() {
    std::ranges::for_each(_actions, &InputAction::Disable);
}

InputActionAsset::InputActionAsset(const InputDescription& description)
    : _name(description.Name), _controlSchemes(description.ControlSchemes) {
    // Filter is declared before _maps, so it is built before the actions refer to it and destroyed
    // after them.
    for (const InputMapDescription& map : description.Maps)
        _maps.emplace_back(map, Filter);
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map.Actions())
            actions.push_back(&action);
    }
    return actions;
}

std::vector<InputActionAsset::BoundControl> InputActionAsset::Bindings() {
    std::vector<BoundControl> controls;
    for (InputAction* action : Actions()) {
        for (const InputBinding& binding : action->Description().Bindings) {
            // Both pointers lead into the asset's own data. Parts are listed one level deep.
            controls.push_back({action, &binding});
            for (const InputBinding& part : binding.Parts)
                controls.push_back({action, &part});
        }
    }
    return controls;
}

bool InputActionAsset::Contains(const InputAction& action) {
    // Compares addresses, so an action of the same name in another asset does not count.
    return std::ranges::count(Actions(), &action) > 0;
}

InputActionMap& InputActionAsset::GetMap(std::string_view nameOrId) {
    for (InputActionMap& map : _maps) {
        if (map.Name() == nameOrId || map.Id() == nameOrId)
            return map;
    }
    throw std::out_of_range(fmt::format("\"{}\" has no map \"{}\"", _name, nameOrId));
}

InputAction& InputActionAsset::GetAction(std::string_view nameOrId) {
    if (InputAction* action = FindAction(nameOrId))
        return *action;
    throw std::out_of_range(fmt::format("\"{}\" has no action \"{}\"", _name, nameOrId));
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    for (InputAction* action : Actions()) {
        if (action->Name() == nameOrId || action->Description().Id == nameOrId)
            return action;
    }
    return nullptr;
}

std::optional<InputActionAsset::BoundControl> InputActionAsset::FindBinding(const InputBinding& mask) {
    for (const BoundControl control : Bindings()) {
        const auto agrees = [&](std::string InputBinding::*member) {
            // A field left empty in the mask agrees with anything: a mask with just the path
            // "2DVector" finds the first composite, and an entirely empty mask finds the first
            // binding. The mask's Parts play no role.
            return (mask.*member).empty() || mask.*member == control.Binding->*member;
        };
        if (agrees(&InputBinding::Name) && agrees(&InputBinding::Path) && agrees(&InputBinding::Group))
            return control;
    }
    return std::nullopt;
}

void InputActionAsset::Enable() {
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}
void InputActionAsset::Disable() {
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}
