#pragma once

#include "engine/input/OnScreenControl.h"

#include <glm/vec2.hpp>

#include <optional>

class Gui;
class JoystickPointerAnimations;
class UiRect;
struct Touch;

// The on-screen move stick. It jumps under a touch that begins in its zone and follows that one finger
// until it lifts. Its rectangle is anchored at the bottom-left corner of the canvas.
class MoveJoystickPositioner final : public OnScreenControl {
public:
    static constexpr auto Fields(auto field) {
        using S = MoveJoystickPositioner;
        return std::tuple_cat(OnScreenControl::Fields(field),
                              std::tuple{field("joystickZoneSizePct", &S::_joystickZoneSizePct),
                                         field("joystickCircleBig", &S::_joystickCircleBig),
                                         field("joystickCircleSmall", &S::_joystickCircleSmall),
                                         field("joystickPointerAnimation", &S::_joystickPointerAnimation),
                                         field("stickToFirstTouch", &S::_stickToFirstTouch),
                                         field("joystickSize", &S::_joystickSize)});
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_gui", &MoveJoystickPositioner::_gui)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void UpdateOnTap(const Touch& touch);
    void UpdateOnProgress(const Touch& touch);
    void UpdateEnded();
    void PlaceAt(glm::vec2 position) const;
    glm::vec2 CanvasPosition(const Touch& touch) const;

    // Shares of the screen's width and height, from its bottom-left corner.
    glm::vec2 _joystickZoneSizePct{0.4f, 1};
    Ref<UiRect> _joystickCircleBig;
    Ref<UiRect> _joystickCircleSmall;
    Ref<JoystickPointerAnimations> _joystickPointerAnimation;
    // Whether a drag is measured from where it began, or from the stick's resting place.
    bool _stickToFirstTouch = false;
    // How far the knob travels.
    float _joystickSize = 50;

    Ref<Gui> _gui;
    glm::vec2 _baseJoystickPosition{0};
    glm::vec2 _joysticStartingPosition{0};
    std::optional<int> _joysticFingerId;
};
