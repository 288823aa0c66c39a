/*
 * Turns touches into a movement stick. The first finger to land in the zone claims the stick and
 * moves it there, its drags shift the knob and send a value, and its lift sends zero and puts the
 * stick back. _joysticFingerId holds the claim, and other fingers cannot drag the stick while it
 * is set.
 */
#include "units/input/MoveJoystickPositioner.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "ui/gui/Gui.h"
#include "units/input/JoystickPointerAnimations.h"

namespace {

// In knob travels a second.
constexpr float RingSpeed = 8;

} // namespace

void MoveJoystickPositioner::OnCreate() {
    BuildUp(this);
    // The laid-out position is where the stick returns after each release.
    _baseJoystickPosition = UiRect::Of(Object()).AnchoredPosition();
    _joysticStartingPosition = _baseJoystickPosition;
}

void MoveJoystickPositioner::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began)
            UpdateOnTap(touch);
        else if (touch.FingerId == _joysticFingerId && touch.Phase == TouchPhase::Moved)
            UpdateOnProgress(touch);
        else if (touch.FingerId == _joysticFingerId && touch.IsOver())
            UpdateEnded();
    }

    const glm::vec3 ring(_joystickCircleBig->AnchoredPosition(), 0);
    const glm::vec3 knob(_joystickCircleSmall->AnchoredPosition(), 0);
    if (!_joysticFingerId && ring != knob) {
        const float step = _joystickSize * RingSpeed * Time::DeltaTime();
        _joystickCircleBig->SetAnchoredPosition(MoveTowards(ring, knob, step));
    }
}

// A hidden stick does not see its finger lift, and would stay taken for good.
void MoveJoystickPositioner::OnDisable() {
    if (_joysticFingerId)
        UpdateEnded();
    OnScreenControl::OnDisable();
}

void MoveJoystickPositioner::UpdateOnTap(const Touch& touch) {
    if (Pointer::IsOverUi(touch.Position))
        return;
    // The zone is given in shares of the screen: a touch at x 480 on a width of 1920 has a share
    // of 0.25.
    const glm::vec2 share = touch.Position / glm::vec2(Screen::Size());
    if (!_joysticFingerId && share.x < _joystickZoneSizePct.x && share.y < _joystickZoneSizePct.y) {
        _joysticFingerId = touch.FingerId;
        _joysticStartingPosition = CanvasPosition(touch);
        PlaceAt(_joysticStartingPosition);
    }
    _joystickPointerAnimation->Down();
}

void MoveJoystickPositioner::UpdateOnProgress(const Touch& touch) {
    const glm::vec2 origin = _stickToFirstTouch ? _joysticStartingPosition : _baseJoystickPosition;
    glm::vec2 offset = CanvasPosition(touch) - origin;
    // Keeps the knob within its travel and the sent value within length 1. With a size of 100, an
    // offset of (300, 400) becomes (60, 80) and is sent as (0.6, 0.8). Shorter offsets pass
    // unchanged, so a zero one is not normalized.
    if (glm::length(offset) > _joystickSize)
        offset = glm::normalize(offset) * _joystickSize;
    _joystickCircleSmall->SetAnchoredPosition(offset);
    SendValueToControl(offset / _joystickSize);
}

void MoveJoystickPositioner::UpdateEnded() {
    _joysticFingerId.reset();
    PlaceAt(_baseJoystickPosition);
    SendValueToControl({0, 0});
    _joystickPointerAnimation->Up();
}

void MoveJoystickPositioner::PlaceAt(glm::vec2 position) const {
    // The whole stick moves, and both circles go back to its centre because their positions are
    // offsets within it.
    UiRect::Of(Object()).SetAnchoredPosition(position);
    _joystickCircleBig->SetAnchoredPosition({0, 0});
    _joystickCircleSmall->SetAnchoredPosition({0, 0});
}

glm::vec2 MoveJoystickPositioner::CanvasPosition(const Touch& touch) const {
    // Touches are in screen pixels and anchored positions in canvas units: at a scale factor of 2,
    // pixel 600 is unit 300.
    return touch.Position / _gui->Canvas().ScaleFactor();
}
