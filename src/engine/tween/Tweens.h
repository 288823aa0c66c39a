#pragma once

#include "base/Tracked.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <type_traits>

class SceneObject;

// Starts animations. Each plays by itself, in scaled time, from the value that it finds at its first update.
//
//     _fade.Kill();
//     _fade = Tweens::To(*_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.3f).SetEase(Ease::Flash);
namespace Tweens {

// Shows a progress, which runs from 0 to 1 but may overshoot under a curve.
using Apply = std::function<void(float progress)>;
// Runs at the first update, to note where the motion starts.
using Begin = std::function<Apply()>;

// Any motion at all. Neither function is called once the target is gone.
Tween Custom(const Tracked& target, float seconds, Begin begin);

// A float, vector or colour of the target. `get` and `set` are its methods, or take it first; of
// several setters with one name, that which takes the value is meant.
template <typename Target, typename Get, typename Value = std::decay_t<std::invoke_result_t<Get, Target&>>,
          typename Set = void (Target::*)(Value)>
Tween To(Target& target, Get get, Set set, std::type_identity_t<Value> end, float seconds) {
    return Custom(target, seconds, [=, &target] {
        return [=, &target, start = std::invoke(get, target)](float progress) {
            std::invoke(set, target, start * (1 - progress) + end * progress);
        };
    });
}

// It ends with its owner.
TweenSequence Sequence(const Tracked& owner);

Tween Move(SceneObject& object, glm::vec3 position, float seconds);
Tween MoveLocal(SceneObject& object, glm::vec3 position, float seconds);
Tween Scale(SceneObject& object, glm::vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

enum class Turn {
    Shortest,
    // Each angle goes all the way from what it is to what is asked: from 0 to 359 is nearly a full circle.
    Full,
};
Tween RotateLocal(SceneObject& object, glm::vec3 eulerAngles, float seconds, Turn turn = Turn::Shortest);

// To a world position in arcs of the given height.
Tween Jump(SceneObject& object, glm::vec3 position, float height, int jumps, float seconds);

// Rocks to and fro by up to `degrees`, `vibrato` times a second, and dies down. Each swing is up to
// `randomness` degrees off straight back. Shakes add up, and leave the object as they found it.
Tween ShakeRotation(SceneObject& object, float seconds, float degrees, int vibrato, float randomness);

} // namespace Tweens
