/*
 * Draws a rating star in its two states and passes its clicks on. Deselecting takes effect at
 * once, while selecting runs a scale tween and a grey tween side by side.
 */
#include "screens/rating/RateUsButton.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float SelectedScale = 1.15f;
// For a duration of 0.6 seconds the tweens take 0.24.
constexpr float ShareOfDuration = 0.4f;

} // namespace

void RateUsButton::DisplayAsDeselected() {
    // A tween still running would overwrite the values set below.
    StopTweens();
    _image->Object().SetLocalScale(glm::vec3(1));
    _image->SetGrey(1);
}

void RateUsButton::AnimateSelection(float duration) {
    StopTweens();
    const float seconds = ShareOfDuration * duration;
    _scaleTweener = Tweens::Scale(_image->Object(), SelectedScale, seconds).UseRealTime();
    _imageEffectTweener = Tweens::To(*_image, &Image::Grey, &Image::SetGrey, 0, seconds).UseRealTime();
}

void RateUsButton::OnCreate() {
    _button->OnClick.Subscribe(this, &RateUsButton::OnButtonClick);
}

void RateUsButton::StopTweens() {
    _scaleTweener.Kill();
    _imageEffectTweener.Kill();
}
