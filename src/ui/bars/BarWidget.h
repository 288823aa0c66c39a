#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// A progress bar with a paler second fill that lags behind the first.
class BarWidget : public Component {
public:
    // Without `lerp` the second fill jumps too.
    void Display(float value, bool lerp);
    float CurrentVal() const;
    void SetProgressBarColor(Color color) const;

    static constexpr auto Fields(auto field) {
        using S = BarWidget;
        return std::tuple{field("_FillImage", &S::_fillImage),
                          field("_FillLerpedImage", &S::_fillLerpedImage), field("_LerpTime", &S::_lerpTime)};
    }

private:
    Ref<Image> _fillImage;
    Ref<Image> _fillLerpedImage;
    float _lerpTime = 1;
    Tween _lerpTweener;
};
