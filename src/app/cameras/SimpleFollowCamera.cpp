/*
 * Moves the object to the target's position plus the offset on each fixed step, and stays put
 * without a target. When smoothing, a step of 0.02 s with moveSmoothing 10 covers a fifth of the
 * remaining way.
 */
#include "app/cameras/SimpleFollowCamera.h"

#include "engine/scene/Time.h"

void SimpleFollowCamera::OnFixedStep() {
    if (!target)
        return;
    const glm::vec3 goal = target->Position() + offset;
    Object().SetPosition(smoothing ? Lerp(Object().Position(), goal, Time::FixedDeltaTime * moveSmoothing)
                                   : goal);
}
