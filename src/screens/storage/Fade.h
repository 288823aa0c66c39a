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

// The same for a group whose object must be out of the pointer's way while it cannot be seen.
inline void FadeAndSwitch(AlphaGroup& group, SceneObject& object, bool visible, Tween& running) {
    Fade(group, visible, running);
    if (visible)
        object.SetActive(true);
    else
        running.OnComplete([faded = Ref<SceneObject>(&object)] { faded->SetActive(false); });
}
