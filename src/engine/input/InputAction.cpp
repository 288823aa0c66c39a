/*
 * Reduces an action's bindings to one vector and raises events when that vector changes. The
 * constructor resolves paths into sources and rejects what it does not support; Enable then puts
 * the action on a shared list that UpdateAll walks. Update compares the new reading with the last
 * value to choose the events. Readings come from Input, so they reflect what its latest NextFrame
 * took in.
 */
#include "engine/input/InputAction.h"

#include "base/Log.h"
#include "base/Ref.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace {

constexpr glm::vec2 Rest{};

Global<std::vector<Ref<InputAction>>> enabledActions;

glm::vec2 DirectionOf(std::string_view part) {
    if (part == "up" || part == "down")
        return {0, part == "up" ? 1 : -1};
    if (part == "left" || part == "right")
        return {part == "right" ? 1 : -1, 0};
    throw std::invalid_argument(fmt::format("\"{}\" is not a direction", part));
}

} // namespace

bool BindingFilter::Allows(const InputBinding& binding) const {
    const auto isOnDevice = [&](const std::string& device) { return binding.Path.starts_with(device); };
    // An unset group or device list admits everything, whereas a list that is set but empty admits
    // nothing.
    return (!Group || Group == binding.Group) && (!Devices || std::ranges::any_of(*Devices, isOnDevice));
}

InputAction::InputAction(InputActionDescription description, const BindingFilter& filter)
    : _description(std::move(description)), _filter(filter),
      _normalises(_description.Processors == "NormalizeVector2"),
      _performsOnRelease(_description.Interactions == "Press(behavior=1)") {
    if (!_normalises && !_description.Processors.empty())
        throw std::invalid_argument(fmt::format("\"{}\" is not a processor", _description.Processors));
    if (!_performsOnRelease && !_description.Interactions.empty() && _description.Interactions != "Press")
        throw std::invalid_argument(fmt::format("\"{}\" is not an interaction", _description.Interactions));
    for (const InputBinding& binding : _description.Bindings)
        Bind(binding);
}

void InputAction::Bind(const InputBinding& binding) {
    // One inner list for each binding: its sources are added together, while separate bindings
    // compete by length.
    std::vector<Source>& sources = _bindings.emplace_back();
    if (binding.Path == "2DVector") {
        for (const InputBinding& part : binding.Parts)
            sources.push_back({part, ParseButtonPath(part.Path), DirectionOf(part.Name)});
    } else if (_description.Type == InputActionType::Value) {
        sources.push_back({binding, ParseStickPath(binding.Path)});
    } else {
        // A held button reads as (1, 0), so buttons and sticks share the same comparison with
        // Rest.
        sources.push_back({binding, ParseButtonPath(binding.Path), {1, 0}});
    }
}

void InputAction::Enable() {
    if (std::exchange(_isEnabled, true))
        return;
    // Without the initial check, a control already held at this moment is ignored until all
    // bindings have read Rest once.
    _waitsForRest = !_description.InitialStateCheck && ReadStrongestBinding() != Rest;
    enabledActions->push_back(this);
}

void InputAction::Disable() {
    _isEnabled = false;
    std::erase(*enabledActions, this);
    // The value is reset before the handlers run, so one that calls Disable again causes no second
    // cancel.
    if (std::exchange(_value, Rest) != Rest)
        onCancelled.Raise(*this);
}

void InputAction::UpdateAll() {
    std::erase(*enabledActions, nullptr);
    // Walks a copy, since handlers may enable or disable actions and so alter the list. One
    // enabled on the way waits for the next call.
    for (const Ref<InputAction>& action : std::vector(*enabledActions)) {
        try {
            if (action && action->_isEnabled)
                action->Update();
        } catch (...) {
            Log::CurrentException("An input action");
        }
    }
}

glm::vec2 InputAction::Read(const Source& source) const {
    if (!_filter.Allows(source.Binding))
        return Rest;
    if (const auto* stick = std::get_if<GamepadStick>(&source.Control))
        return Input::Stick(*stick);
    return Input::IsHeld(std::get<InputButton>(source.Control)) ? source.Direction : Rest;
}

glm::vec2 InputAction::ReadStrongestBinding() const {
    glm::vec2 strongest = Rest;
    for (const std::vector<Source>& sources : _bindings) {
        glm::vec2 sum = Rest;
        for (const Source& source : sources)
            sum += Read(source);
        // On a tie the earlier binding wins.
        if (glm::length(sum) > glm::length(strongest))
            strongest = sum;
    }
    const float length = glm::length(strongest);
    // Up and right together sum to (1, 1) and become about (0.71, 0.71). A half-pushed stick stays
    // at 0.5 unless the action normalises, which lifts it to 1. Rest is not divided.
    return length > 1 || (_normalises && length > 0) ? strongest / length : strongest;
}

void InputAction::Update() {
    const glm::vec2 value = ReadStrongestBinding();
    _waitsForRest = _waitsForRest && value != Rest;
    if (_waitsForRest || value == _value)
        return;

    // Any handler may disable this action, or destroy it.
    const Ref<InputAction> self = this;
    // Only leaving Rest starts the action; a stick going from 0.5 to 0.7 goes straight to the next
    // step.
    if (std::exchange(_value, value) == Rest)
        onStarted.Raise(*this);
    // Normally performs on each change to a value other than Rest, but with _performsOnRelease
    // only on the return to Rest.
    if (self && _isEnabled && (value == Rest) == _performsOnRelease)
        onPerformed.Raise(*this);
    // _isEnabled is left out on purpose: if a handler has just disabled the action, Disable found
    // _value already at Rest and raised no cancel.
    if (self && value == Rest)
        onCancelled.Raise(*this);
}
