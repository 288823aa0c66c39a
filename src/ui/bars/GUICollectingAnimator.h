#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class UiRect;

// Flies copies of a small element into a target: first out in a random direction, then home, where
// the copy is destroyed.
class GUICollectingAnimator : public Component {
public:
    // Raised as a copy arrives, while it still exists.
    Event<UiRect&> onFinishSequence;

    // From a point of the screen.
    void Animate(const UiRect& original, glm::vec2 screenPos, UiRect& target, float duration,
                 float transitScale, float finalScale);
    // From where a live element is. This flight does not raise onFinishSequence.
    void Animate(const UiRect& instance, UiRect& target, float duration, float transitScale,
                 float finalScale) const;

private:
    static Tween CreateTweens(UiRect& clone, float duration, float transitScale, float finalScale);
};
