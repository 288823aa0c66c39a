#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

class Curve;
class Timeline;

// A handle to an animation; Tweens.h starts them. The animation plays on without its handle, and
// ends silently when its target is destroyed. Once it is over, or with an empty handle, every call
// does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // OutQuad unless set; Linear for a sequence, where it shapes the time of the whole.
    Tween& SetEase(Ease ease);
    Tween& SetEase(const Curve& curve);
    // How many times it plays from its start, counting the round that is under way.
    Tween& SetLoops(int loops);
    // Ignores the time scale, and so goes on behind a dialog.
    Tween& UseRealTime();
    Tween& OnComplete(std::function<void()> callback);

    // Already false inside the completion callback.
    bool IsPlaying() const;
    // Ends it where it is, with no callback.
    void Kill();
    // Jumps to the end and runs the callback.
    void Complete();

protected:
    friend class TweenSequence;

    // Null once it is over.
    std::shared_ptr<Timeline> Live() const;

private:
    std::weak_ptr<Timeline> _timeline;
};

// Tweens laid out in time. Each starts from the value that it finds when its turn comes, and plays
// once, on the sequence's clock.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence& Append(const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& Insert(float atSeconds, const Tween& tween);
};
