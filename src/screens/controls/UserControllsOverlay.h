#pragma once

#include "engine/scene/Component.h"

class UserUnitController;

// The screen that is up while the hero is in play: the stick, the buttons and the status panels.
class UserControllsOverlay final : public Component {
public:
    void OpenInventory() const;
    void CallMain() const;
    void CallSecondaryA() const;
    void CallSecondaryB() const;
    void CallSecondaryC() const;

    static constexpr auto Methods(auto method) {
        using S = UserControllsOverlay;
        return std::tuple{method("OpenInventory", &S::OpenInventory), method("CallMain", &S::CallMain),
                          method("CallSecondaryA", &S::CallSecondaryA),
                          method("CallSecondaryB", &S::CallSecondaryB),
                          method("CallSecondaryC", &S::CallSecondaryC)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("controller", &UserControllsOverlay::_controller)};
    }

private:
    void OnCreate() override;

    Ref<UserUnitController> _controller;
};
