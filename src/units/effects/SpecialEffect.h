#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

// A particle effect that plays at the game's time scale and, if asked, removes itself.
class SpecialEffect final : public Component {
public:
    void Play();
    void Stop();
    void OnTimeScaleCnahged(float timeScale);

    bool playOnStart = true;
    bool autodestoy = false;
    float destroyDelay = 3;

    static constexpr auto Fields(auto field) {
        using S = SpecialEffect;
        return std::tuple{field("Particles", &S::_particles), field("PlayOnStart", &S::playOnStart),
                          field("Autodestoy", &S::autodestoy), field("DestroyDelay", &S::destroyDelay)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ParticleSystem> _particles;
    float _destroyTimer = 0;
};
