/*
 * Presents the mouse or the first touch as one pointer, chosen by the type of device on each call.
 * A device that is neither a desktop nor a handheld has no pointer, so it reports not down and (0,
 * 0).
 */
#include "utils/view/InputUtils.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace {

const Touch* FirstTouch() {
    // The pointer leads into the input's own list, so it is for use at once and not for keeping.
    return Device::Type() == DeviceType::Handheld && !Input::Touches().empty() ? &Input::Touches().front()
                                                                               : nullptr;
}

} // namespace

bool InputUtils::PointerIsDown() {
    if (Device::Type() == DeviceType::Desktop)
        return Input::WentDown(MouseButton::Left) || Input::IsHeld(MouseButton::Left);
    const Touch* touch = FirstTouch();
    // A touch that has ended can still be in the list, so its presence alone is not enough.
    return touch && !touch->IsOver();
}

glm::vec2 InputUtils::PointerPosition() {
    if (Device::Type() == DeviceType::Desktop)
        return Input::MousePosition();
    const Touch* touch = FirstTouch();
    return touch ? touch->Position : glm::vec2(0);
}
