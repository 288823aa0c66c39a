#pragma once

#include "ui/gui/CanvasGroupFader.h"

class BlurEffect;

// A pop-up background that, in place of fading in, blurs the camera of its canvas more and more.
class PopUpBackgroundAnim : public CanvasGroupFader {
public:
    void SetPopupBackgroundState(bool active) override;
    float CurrentAlpha() const override { return _currentValue; }
    void SetCurrentAlpha(float alpha) override;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(CanvasGroupFader::Fields(field),
                              std::tuple{field("_blurCoeff", &PopUpBackgroundAnim::_blurCoeff)});
    }

private:
    void OnStart() override;

    // None when the canvas has no camera.
    Ref<BlurEffect> _blur;
    float _blurCoeff = 4;
    float _currentValue = 0;
};
