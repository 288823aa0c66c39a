/*
 * Builds ready-made motions on top of Custom, which hands a Begin to TweenSystem::Start and wraps
 * the timeline that comes back. Begin runs at the first update, reads the start value there and
 * returns an Apply, which then writes to the object for each progress it is given. Moves and
 * scales go through To, while turns, jumps and shakes bring their own lambdas. These hold the
 * object by reference, so it must also be the target that the tween is tied to.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSystem.h"

namespace {

// The offsets that a shake passes through, from none to none.
std::vector<glm::vec3> DrawSwings(int count, float degrees, float randomness) {
    // The list gets count + 1 points: zero, count - 1 random ones, and zero again. With a count of
    // 4 and 10 degrees, their lengths are 0, 10, 7.5, 5 and 0.
    std::vector<glm::vec3> swings{glm::vec3(0)};
    float heading = Random::Range(0.f, 360.f);
    for (int swing = 0; swing < count - 1; ++swing) {
        // Half a turn sends each swing to the side opposite the last one, give or take the random
        // part.
        heading += 180 + Random::Range(-randomness, randomness);
        const float reach = degrees * (1 - float(swing) / float(count));
        swings.push_back(FromEuler({Random::Range(-randomness, randomness), heading, 0}) * Axis::Forward *
                         reach);
    }
    swings.emplace_back(0);
    return swings;
}

glm::vec3 SwingAt(const std::vector<glm::vec3>& swings, float progress) {
    const float place = Clamp01(progress) * float(swings.size() - 1);
    // At progress 1, place is the last index, and the cap keeps index + 1 inside the list: with 5
    // points, place 4 gives index 3 and a fraction of 1. This needs two points or more, which the
    // zeros at both ends of DrawSwings ensure.
    const size_t index = std::min(size_t(place), swings.size() - 2);
    return glm::mix(swings[index], swings[index + 1], Evaluate(Ease::InOutSine, place - float(index)));
}

} // namespace

Tween Tweens::Custom(const Tracked& target, float seconds, Begin begin) {
    return Tween(TweenSystem::Start(target, seconds, std::move(begin)));
}

TweenSequence Tweens::Sequence(const Tracked& owner) {
    return TweenSequence(TweenSystem::Start(owner, 0, nullptr));
}

Tween Tweens::Move(SceneObject& object, glm::vec3 position, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tweens::MoveLocal(SceneObject& object, glm::vec3 position, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tweens::Scale(SceneObject& object, glm::vec3 scale, float seconds) {
    return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tweens::Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, glm::vec3(scale), seconds);
}

Tween Tweens::RotateLocal(SceneObject& object, glm::vec3 eulerAngles, float seconds, Turn turn) {
    return Custom(object, seconds, [=, &object]() -> Apply {
        if (turn == Turn::Shortest) {
            return [&object, start = object.LocalRotation(), end = FromEuler(eulerAngles)](float progress) {
                object.SetLocalRotation(glm::normalize(glm::slerp(start, end, progress)));
            };
        }
        // The angles themselves are mixed, because a quaternion cannot tell a full circle from no
        // turn at all.
        return [=, &object, start = ToEuler(object.LocalRotation())](float progress) {
            object.SetLocalRotation(FromEuler(glm::mix(start, eulerAngles, progress)));
        };
    });
}

Tween Tweens::Jump(SceneObject& object, glm::vec3 position, float height, int jumps, float seconds) {
    const Begin begin = [=, &object] {
        return [=, &object, start = object.Position()](float progress) {
            // Each jump runs arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2
            // jumps, progress 0.25 gives arc 0.5 and the full height; 0.5 and 1 give arc 0, on the
            // ground.
            const float arc = glm::fract(Clamp01(progress) * float(std::max(jumps, 1)));
            object.SetPosition(glm::mix(start, position, progress) +
                               Axis::Up * (4 * height * arc * (1 - arc)));
        };
    };
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(SceneObject& object, float seconds, float degrees, int vibrato,
                            float randomness) {
    // The swings are drawn right here, not at the first update. A vibrato of 10 over 0.5 seconds
    // gives a count of 5; the minimum of 2 leaves one random point between the zeros.
    const Begin begin =
        [&object, swings = DrawSwings(std::max(2, int(float(vibrato) * seconds)), degrees, randomness)] {
            // Only the change since the last update is added, so that two shakes do not fight.
            return [&object, swings, applied = glm::vec3(0)](float progress) mutable {
                const glm::vec3 offset = SwingAt(swings, progress);
                object.SetLocalRotation(FromEuler(ToEuler(object.LocalRotation()) + offset - applied));
                // The last swing is zero, so the update at progress 1 takes away whatever was
                // still applied.
                applied = offset;
            };
        };
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}
