/*
 * Owns the running timelines and advances each once per call of Animate, on scaled or real time.
 */
#include "engine/tween/TweenSystem.h"

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Timeline.h"

namespace {

Global<std::vector<std::shared_ptr<Timeline>>> playing;

} // namespace

std::weak_ptr<Timeline> TweenSystem::Start(const Tracked& target, float seconds, Tweens::Begin begin) {
    return playing->emplace_back(std::make_shared<Timeline>(target, seconds, std::move(begin)));
}

void TweenSystem::Animate() {
    const auto isFinishedHere = [](const auto& timeline) { return timeline->IsOver() || timeline->IsStep(); };
    // Loops over a copy, as callbacks may start tweens; those first advance in the next call.
    for (const std::shared_ptr<Timeline>& timeline : std::vector(*playing)) {
        if (isFinishedHere(timeline))
            continue;
        // A tween that throws is ended and logged, and the others play on.
        try {
            timeline->Advance(timeline->UsesRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        } catch (...) {
            timeline->Kill();
            Log::CurrentException("A tween");
        }
    }
    // Steps leave the list too, as their sequence owns and drives them.
    std::erase_if(*playing, isFinishedHere);
}
