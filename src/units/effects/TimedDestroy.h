#pragma once

#include "engine/scene/Scene.h"

// Removes its object some seconds after its first frame.
class TimedDestroy final : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("DestroyDelay", &TimedDestroy::_destroyDelay)};
    }

private:
    void OnStart() override { Destroy(Object(), _destroyDelay); }

    float _destroyDelay = 1;
};
