#pragma once

#include "base/Event.h"
#include "engine/maths/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Tips a tree over while it twists about its trunk. A pair is the least and the greatest value.
class FallingTreeAnimation final : public Component {
public:
    // When the tree has come to rest.
    Event<> OnCompleteAnimation;

    // Falls away from the point. Nothing happens without both roots.
    void Play(glm::vec3 chopPoint);
    // Stands the tree up at once.
    void Reset();
    // For tuning: the whole fall, away from ChopPoint.
    void Fall();

    Ref<SceneObject> FallRoot;
    Ref<SceneObject> RotateRoot;
    Ref<SceneObject> ChopPoint;
    glm::vec2 RandomFallTime{0};
    glm::vec2 RandomFallDegreesOffset{0};
    Curve FallCurve = Curve::Linear(0, 0, 1, 1);
    // How far the fallen trunk rises over a metre of ground.
    glm::vec2 RandomFallGroundOffsetValue{0};
    glm::vec2 RandomRotation360Duration{0};
    Curve RotationCurve = Curve::Linear(0, 0, 1, 1);

    static constexpr auto Fields(auto field) {
        using S = FallingTreeAnimation;
        return std::tuple{field("FallRoot", &S::FallRoot),
                          field("RotateRoot", &S::RotateRoot),
                          field("ChopPoint", &S::ChopPoint),
                          field("RandomFallTime", &S::RandomFallTime),
                          field("RandomFallDegreesOffset", &S::RandomFallDegreesOffset),
                          field("FallCurve", &S::FallCurve),
                          field("RandomFallGroundOffsetValue", &S::RandomFallGroundOffsetValue),
                          field("RandomRotation360Duration", &S::RandomRotation360Duration),
                          field("RotationCurve", &S::RotationCurve)};
    }

private:
    glm::quat DrawFallenRotation(glm::vec3 chopPoint) const;
    void Stop();

    Tween _fallTweener;
    Tween _rotateTweener;
};
