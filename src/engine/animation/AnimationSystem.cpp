/*
 * Keeps one list of enabled animators for the whole program, which Animator joins in OnEnable and
 * leaves in OnDisable.
 */
#include "engine/animation/AnimationSystem.h"

#include "base/Global.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"

namespace {

Global<std::vector<Animator*>> enabledAnimators;

} // namespace

void AnimationSystem::Add(Animator& animator) {
    enabledAnimators->push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(*enabledAnimators, &animator);
}

void AnimationSystem::Animate() {
    _due = *enabledAnimators;
    for (Animator* animator : _due) {
        // An earlier update in this frame may have disabled this animator, which the copied list
        // still holds.
        if (animator->IsInPlay())
            animator->Update(Time::DeltaTime());
    }
}
