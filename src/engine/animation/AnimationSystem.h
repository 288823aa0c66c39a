#pragma once

#include "engine/EngineSystem.h"

#include <vector>

class Animator;

// Updates the enabled animators once a frame, in the order in which they were enabled.
class AnimationSystem : public EngineSystem {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);

    void Animate() override;

private:
    // The list as it stood when the frame's updates began, since they may change it.
    std::vector<Animator*> _due;
};
