#pragma once

#include "engine/scene/Component.h"

class AlphaGroup;

// Moves the alpha of a group towards a target at an even pace, and deactivates its own object once
// both are 0.
class CanvasGroupFader : public Component {
public:
    // Starts to fade in or out. An inactive object is activated and fades in from nothing.
    void SetActive(bool active);
    // Jumps to the end of the fade, leaving the object as active as it is.
    void SetActiveNow(bool active);

    virtual void SetPopupBackgroundState(bool active);
    virtual float CurrentAlpha() const;
    virtual void SetCurrentAlpha(float alpha);

    static constexpr auto Fields(auto field) {
        using S = CanvasGroupFader;
        return std::tuple{field("_canvasGroup", &S::_canvasGroup), field("_smoothTime", &S::_smoothTime),
                          field("_useUnscaledDeltaTime", &S::_useUnscaledDeltaTime)};
    }

private:
    void OnFrame() override;

    AlphaGroup& Group() const;

    // That of its own object, unless set.
    Ref<AlphaGroup> _canvasGroup;
    // Seconds for a whole fade.
    float _smoothTime = 1;
    bool _useUnscaledDeltaTime = false;
    float _targetAlpha = 0;
};
