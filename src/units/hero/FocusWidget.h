#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class SpriteRenderer;

// The ring on the ground under the hero's focus. Its radius is its object's scale.
class FocusWidget final : public Component {
public:
    void SetColorImmediate(Color color);
    void SetColorAnimated(Color color);

    float GetRadius() const { return Object().LocalScale().x; }
    void SetRadiusImmediate(float radius);
    void SetRadiusAnimated(float radius);

    bool IsAnimatingPosition() const { return _positionRoutine.IsRunning(); }
    void SetPositionImmediate(glm::vec3 position);
    // Catches up with the target even if that moves.
    void SetPositionAnimated(SceneObject& target);

    static constexpr auto Fields(auto field) {
        using S = FocusWidget;
        return std::tuple{field("renderer", &S::_renderer), field("fadeDuration", &S::_fadeDuration),
                          field("moveCurve", &S::_moveCurve)};
    }

private:
    Routine MoveTo(Ref<SceneObject> target);

    Ref<SpriteRenderer> _renderer;
    float _fadeDuration = 0.15f;
    Curve _moveCurve = Curve::Linear(0, 0, 1, 1);
    Tween _colorTween;
    Tween _scaleTween;
    RoutineHandle _positionRoutine;
};
