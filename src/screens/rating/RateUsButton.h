#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Image;

// One star of the rating dialog.
class RateUsButton : public Component {
public:
    Event<RateUsButton&> onClick;

    void OnButtonClick() { onClick.Raise(*this); }
    void DisplayAsDeselected();
    // Swells and takes on its colour, in real time.
    void AnimateSelection(float duration);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("button", &RateUsButton::_button), field("image", &RateUsButton::_image)};
    }

private:
    void OnCreate() override;
    void StopTweens();

    Ref<Button> _button;
    Ref<Image> _image;
    Tween _imageEffectTweener;
    Tween _scaleTweener;
};
