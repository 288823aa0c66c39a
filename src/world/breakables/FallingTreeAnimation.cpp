/*
 * Runs two tweens at once: one tips FallRoot to its resting angle, the other spins RotateRoot
 * until the first ends. Stop ends both, and is called before a new fall, on a reset and on
 * completion.
 */
#include "world/breakables/FallingTreeAnimation.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float FullTwist = 359;

} // namespace

void FallingTreeAnimation::Play(glm::vec3 chopPoint) {
    if (!FallRoot || !RotateRoot)
        return;
    const glm::vec3 fallen = ToEuler(DrawFallenRotation(chopPoint));
    const float fallSeconds = Random::Range(RandomFallTime);
    const float twistSeconds = Random::Range(RandomRotation360Duration);
    const float twist = Random::Value() > 0.5f ? FullTwist : -FullTwist;

    Stop();
    _fallTweener = Tweens::RotateLocal(*FallRoot, fallen, fallSeconds).SetEase(FallCurve);
    _rotateTweener = Tweens::RotateLocal(*RotateRoot, {0, twist, 0}, twistSeconds, Tweens::Turn::Full)
                         .SetEase(RotationCurve)
                         .SetLoops(Tween::Forever);
    // The spin loops for ever, so the end of the fall has to stop it. The Ref covers a component
    // destroyed in the meantime.
    _fallTweener.OnComplete([self = Ref<FallingTreeAnimation>(this)] {
        if (!self)
            return;
        self->Stop();
        self->OnCompleteAnimation.Raise();
    });
}

glm::quat FallingTreeAnimation::DrawFallenRotation(glm::vec3 chopPoint) const {
    const glm::vec3 away = Normalized(FallRoot->Position() - chopPoint);
    const float rise = Random::Range(RandomFallGroundOffsetValue);
    const glm::quat swerve = AngleAxis(Random::Range(RandomFallDegreesOffset), Axis::Up);
    // The drawn rise replaces the height difference: for an away of (1, 0, 0), a rise of 0.1 and
    // no swerve, the trunk points along about (0.995, 0.0995, 0).
    const glm::vec3 trunk = Normalized(swerve * glm::vec3(away.x, rise, away.z));
    return trunk == glm::vec3(0) ? NoRotation : glm::quat(FallRoot->Up(), trunk);
}

void FallingTreeAnimation::Reset() {
    Stop();
    if (FallRoot)
        FallRoot->SetLocalRotation(NoRotation);
    if (RotateRoot)
        RotateRoot->SetLocalRotation(NoRotation);
}

void FallingTreeAnimation::Fall() {
    // The fall is worked out from the current up axis, so the tree must stand upright first.
    Reset();
    Play(ChopPoint->Position());
}

void FallingTreeAnimation::Stop() {
    _fallTweener.Kill();
    _rotateTweener.Kill();
}
