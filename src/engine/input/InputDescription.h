#pragma once

#include "base/EnumNames.h"
#include "base/Fields.h"

#include <string>
#include <vector>

// The records that say which controls drive which actions.

// One control, by its path. The path "2DVector" makes a direction of four buttons instead: its
// Parts, named "up", "down", "left" and "right".
struct InputBinding {
    std::string Name;
    std::string Path;
    std::string Group;
    std::vector<InputBinding> Parts;

    static constexpr auto Fields(auto field) {
        using S = InputBinding;
        return std::tuple{field("Name", &S::Name), field("Path", &S::Path), field("Group", &S::Group),
                          field("Parts", &S::Parts)};
    }
};

// A Value is a direction, from a stick or four buttons.
enum class InputActionType { Button, Value };

constexpr auto EnumNames(InputActionType) {
    using enum InputActionType;
    return NameTable<InputActionType>({{Button, "Button"}, {Value, "Value"}});
}

struct InputActionDescription {
    std::string Name;
    std::string Id;
    InputActionType Type = InputActionType::Button;
    // "NormalizeVector2" makes the length of a direction 1, unless it is 0.
    std::string Processors;
    // With none or "Press" a button is performed when it goes down, with "Press(behavior=1)" when it comes
    // up.
    std::string Interactions;
    // Whether a control that is already held when the action is enabled counts.
    bool InitialStateCheck = false;
    std::vector<InputBinding> Bindings;

    static constexpr auto Fields(auto field) {
        using S = InputActionDescription;
        return std::tuple{field("Name", &S::Name),
                          field("Id", &S::Id),
                          field("Type", &S::Type),
                          field("Processors", &S::Processors),
                          field("Interactions", &S::Interactions),
                          field("InitialStateCheck", &S::InitialStateCheck),
                          field("Bindings", &S::Bindings)};
    }
};

struct InputMapDescription {
    std::string Name;
    std::string Id;
    std::vector<InputActionDescription> Actions;

    static constexpr auto Fields(auto field) {
        using S = InputMapDescription;
        return std::tuple{field("Name", &S::Name), field("Id", &S::Id), field("Actions", &S::Actions)};
    }
};

// One way to play: the group of bindings that it uses, and the device, such as "<Keyboard>", that it needs.
struct ControlScheme {
    std::string Name;
    std::string BindingGroup;
    std::string Device;

    static constexpr auto Fields(auto field) {
        using S = ControlScheme;
        return std::tuple{field("Name", &S::Name), field("BindingGroup", &S::BindingGroup),
                          field("Device", &S::Device)};
    }
};

struct InputDescription {
    std::string Name;
    std::vector<InputMapDescription> Maps;
    std::vector<ControlScheme> ControlSchemes;

    static constexpr auto Fields(auto field) {
        using S = InputDescription;
        return std::tuple{field("Name", &S::Name), field("Maps", &S::Maps),
                          field("ControlSchemes", &S::ControlSchemes)};
    }
};
