#pragma once

#include "base/Event.h"
#include "engine/input/Controls.h"
#include "engine/input/InputDescription.h"

#include <glm/glm.hpp>

#include <optional>

// Narrows the bindings that count. What is left empty allows all.
struct BindingFilter {
    std::optional<std::string> Group;
    // As they begin a path: "<Keyboard>".
    std::optional<std::vector<std::string>> Devices;

    bool Allows(const InputBinding& binding) const;
};

// Something that the player can do, whichever control does it. It starts disabled, and raises its
// events before the frame's OnFrame.
class InputAction : public Tracked {
public:
    // Its controls have left their rest.
    Event<const InputAction&> onStarted;
    // A button has fired, or a direction has changed.
    Event<const InputAction&> onPerformed;
    // Its controls are at rest again, or it was disabled while they were not.
    Event<const InputAction&> onCancelled;

    // Throws std::invalid_argument for an unknown path, processor or interaction. The filter must outlive it.
    InputAction(InputActionDescription description, const BindingFilter& filter);

    const InputActionDescription& Description() const { return _description; }
    const std::string& Name() const { return _description.Name; }

    bool IsEnabled() const { return _isEnabled; }
    void Enable();
    void Disable();

    // Zero while it is disabled. A held button reads (1, 0).
    glm::vec2 Value() const { return _value; }

    // The InputSystem's step: brings every enabled action up to date, in the order of their enabling.
    static void UpdateAll();

private:
    // One control of a binding, and which way it pushes if it is a button.
    struct Source {
        InputBinding Binding;
        std::variant<InputButton, GamepadStick> Control;
        glm::vec2 Direction{};
    };

    void Bind(const InputBinding& binding);
    glm::vec2 Read(const Source& source) const;
    glm::vec2 ReadStrongestBinding() const;
    void Update();

    InputActionDescription _description;
    const BindingFilter& _filter;
    // The sources of each binding.
    std::vector<std::vector<Source>> _bindings;
    bool _normalises;
    bool _performsOnRelease;
    bool _isEnabled = false;
    bool _waitsForRest = false;
    glm::vec2 _value{};
};
