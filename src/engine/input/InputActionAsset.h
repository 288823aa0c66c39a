#pragma once

#include "engine/input/InputAction.h"

#include <deque>

// Actions that are switched on and off together.
class InputActionMap {
public:
    InputActionMap(const InputMapDescription& description, const BindingFilter& filter);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    std::deque<InputAction>& Actions() { return _actions; }

    // True while any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string _name;
    std::string _id;
    std::deque<InputAction> _actions;
};

// The live maps and actions of a description. They end with it.
class InputActionAsset {
public:
    struct BoundControl {
        InputAction* Action;
        const InputBinding* Binding;
    };

    // For all of its actions, from the next frame on.
    BindingFilter Filter;

    explicit InputActionAsset(const InputDescription& description);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<ControlScheme>& ControlSchemes() const { return _controlSchemes; }
    std::vector<InputAction*> Actions();
    // A composite is followed by its parts.
    std::vector<BoundControl> Bindings();
    bool Contains(const InputAction& action);

    // By name or id. FindAction gives null where the other two throw std::out_of_range.
    InputActionMap& GetMap(std::string_view nameOrId);
    InputAction& GetAction(std::string_view nameOrId);
    InputAction* FindAction(std::string_view nameOrId);
    // The first that agrees with the mask in each of the name, path and group that the mask gives.
    std::optional<BoundControl> FindBinding(const InputBinding& mask);

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<ControlScheme> _controlSchemes;
    std::deque<InputActionMap> _maps;
};
