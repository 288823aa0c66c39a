#pragma once

#include "engine/canvas/AlphaGroup.h"
#include "engine/tween/Tweens.h"

// How the item screens show and hide a group. The new fade takes the place of the one in `running`.
inline void Fade(AlphaGroup& group, bool visible, Tween& running) {
    constexpr float FadeSeconds = 0.3f;
    running.Kill();
    running = Tweens::To(group, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, visible ? 1 : 0, FadeSeconds)
                  .SetEase(Ease::Flash);
}
