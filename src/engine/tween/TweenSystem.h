#pragma once

#include "engine/EngineSystem.h"
#include "engine/tween/Tweens.h"

// Moves every tween on, in the order in which they were started. One that is started by another's
// callback waits for the next frame.
class TweenSystem final : public EngineSystem {
public:
    static std::weak_ptr<Timeline> Start(const Tracked& target, float seconds, Tweens::Begin begin);

    void Animate() override;
};
