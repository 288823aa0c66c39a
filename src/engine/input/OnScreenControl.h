#pragma once

#include "base/Fields.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// The base of a stick drawn on the screen. It moves one of the gamepad's sticks, so that actions
// need no bindings of their own for it, and lets go when it is disabled.
class OnScreenControl : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("ControlPath", &OnScreenControl::_controlPath)};
    }

    const std::string& ControlPath() const { return _controlPath; }

protected:
    void SendValueToControl(glm::vec2 value) const;

    void OnDisable() override { SendValueToControl({}); }

private:
    std::string _controlPath = "<Gamepad>/leftStick";
};
