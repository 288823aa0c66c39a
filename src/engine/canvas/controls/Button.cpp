/*
 * Runs a click's sound, template calls and listeners in that order if the button is usable, and
 * alters its look while held.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/audio/Audio.h"

namespace {

constexpr float HeldBrightness = 0.86f;
constexpr float HeldDrop = 3; // canvas units

} // namespace

void Button::Click() {
    if (!IsUsable())
        return;
    Audio::Play(_sound);
    for (const MethodCall& call : _wiredCalls)
        call.Invoke();
    OnClick.Raise();
}

void Button::Modify(Appearance& appearance) const {
    if (!_hasFeedback)
        return;
    Control::Modify(appearance);
    if (_isHeld) {
        appearance.Brightness *= HeldBrightness;
        // The shift is in screen pixels, hence the world scale.
        appearance.Shift.y -= HeldDrop * Object().WorldScale().y;
    }
}
