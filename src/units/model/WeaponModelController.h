#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class ParticleSystem;
class TrailRenderer;

// The root of a weapon's model, as shown in a unit's hand.
class WeaponModelController final : public Component {
public:
    // Switches the trails and the particles.
    bool EffectsEnabled() const { return _effectsEnabled; }
    void SetEffectsEnabled(bool enabled);

    // Whoever holds a bow is shown shooting where he would swing.
    bool isBow = false;
    // Whether these two sounds replace those of the unit's model.
    bool overrideAttackSound = false;
    std::string attackMissSound;
    std::string attackHitSound;

    static constexpr auto Fields(auto field) {
        using S = WeaponModelController;
        return std::tuple{field("Trails", &S::_trails),
                          field("Particles", &S::_particles),
                          field("IsBow", &S::isBow),
                          field("OverrideAttackSound", &S::overrideAttackSound),
                          field("AttackMissSound", &S::attackMissSound),
                          field("AttackHitSound", &S::attackHitSound)};
    }

private:
    std::vector<Ref<TrailRenderer>> _trails;
    std::vector<Ref<ParticleSystem>> _particles;
    bool _effectsEnabled = false;
};
