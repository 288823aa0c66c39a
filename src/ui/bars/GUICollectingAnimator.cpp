/*
 * Both Animate overloads place a copy under the target and pass it to CreateTweens, which flies it
 * there in two legs. They differ in where the flight starts: at a screen point, or where a live
 * element stands. The copy belongs to the flight and is destroyed in its OnComplete.
 */
#include "ui/bars/GUICollectingAnimator.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "utils/maths/MathUtils.h"

void GUICollectingAnimator::Animate(const UiRect& original, glm::vec2 screenPos, UiRect& target,
                                    float duration, float transitScale, float finalScale) {
    UiRect& clone = Instantiate(original, &target.Object());
    clone.SetAnchoredPosition(target.ScreenToLocal(screenPos));
    CreateTweens(clone, duration, transitScale, finalScale)
        .OnComplete([self = Ref<GUICollectingAnimator>(this), &clone] {
            // The animator may be gone before the flight ends. The event is then skipped, but the
            // copy is still destroyed.
            if (self)
                self->onFinishSequence.Raise(clone);
            Destroy(clone.Object());
        });
}

void GUICollectingAnimator::Animate(const UiRect& instance, UiRect& target, float duration,
                                    float transitScale, float finalScale) const {
    UiRect& clone = Instantiate(instance, instance.Object().Parent());
    // Keeping the world placement starts the flight where the element is seen, although the copy
    // now counts its position from the target.
    clone.Object().SetParent(&target.Object(), Keep::World);
    CreateTweens(clone, duration, transitScale, finalScale).OnComplete([&clone] { Destroy(clone.Object()); });
}

Tween GUICollectingAnimator::CreateTweens(UiRect& clone, float duration, float transitScale,
                                          float finalScale) {
    const auto shorterSide = static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
    // On a 1920 by 1080 screen the shorter side is 1080, so the turning point lies 108 to 216 away
    // from the start.
    const float radius = Random::Range(0.1f * shorterSide, 0.2f * shorterSide);
    const auto angle = static_cast<float>(Random::Range(-180, 180));
    const glm::vec2 turningPoint = MathUtils::PositionOnCircle2D(clone.AnchoredPosition(), angle, radius);

    const float half = duration / 2;
    TweenSequence flight = Tweens::Sequence(clone);
    const auto addLeg = [&](float start, glm::vec2 position, float scale) {
        flight.Insert(
            start, Tweens::To(clone, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, half)
                       .SetEase(Ease::OutExpo));
        flight.Insert(start, Tweens::Scale(clone.Object(), scale, half).SetEase(Ease::OutExpo));
    };
    addLeg(0, turningPoint, transitScale);
    // The copy is a child of the target, so an anchored position of zero is home. With a duration
    // of 1 this leg starts at 0.5, just as the first one ends.
    addLeg(half, {0, 0}, finalScale);
    return flight;
}
