#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "units/damage/Damage.h"

#include <vector>

class ISkillTarget;
class ParticleSystem;
class SpecialEffect;
class Team;
class TrailRenderer;
class UnitAffectedVisualEffect;

namespace Qel {
class Unit;
}

// Carries a ranged attack's damage to its target, straight or in an arc, and deals it on contact. Its
// template needs a trigger collider on the root. It outlives its owner, and explodes harmlessly when
// it arrives without touching anything or when its target dies.
class Projectile final : public Component, public ITriggerListener {
public:
    enum class Trajectories { Linear, Arc };

    struct Flight {
        // Whether it hits whatever is in its way, or passes through all but its target.
        bool collides = true;
        // It follows a target that stays this near to where it was at the launch.
        float precisionRadius = 1;
        float speed = 10;
        // How far the handle of the curve is raised on a long flight; 0 flies straight.
        float arc = 0;
        // Whether a hit wounds every enemy unit within the radius, in place of what was struck.
        bool explodes = false;
        float explosionRadius = 2;
    };

    // It has arrived when it is this near to its end point.
    static constexpr float DestroyDistance = 0.1f;
    // The length of the chords by which a curve is measured.
    static constexpr float ArcApproximationDelta = 0.2f;
    // Between these lengths of flight the arc grows from nothing to its full height.
    static constexpr float ArcLengthLowerLimitMin = 4;
    static constexpr float ArcLengthLowerLimitMax = 10;
    // Seconds for which the object stays after exploding, so that its trails can fade.
    static constexpr float DecayTime = 4;

    static Projectile& Create(Qel::Unit& owner, const Projectile& projectileTemplate,
                              glm::vec3 originPosition, glm::vec3 targetPosition, const Damage& damage,
                              const Flight& flight);
    static Projectile& Create(Qel::Unit& owner, const Projectile& projectileTemplate,
                              glm::vec3 originPosition, ISkillTarget& target, const Damage& damage,
                              const Flight& flight);

    // Null once destroyed.
    Qel::Unit* Owner() const { return _owner.Get(); }
    Trajectories Trajectory() const { return _flight.arc > 0 ? Trajectories::Arc : Trajectories::Linear; }
    bool HasExecuted() const { return _hasExecuted; }

    // Switches the trails and the particles.
    bool EffectsEnabled() const { return _effectsEnabled; }
    void SetEffectsEnabled(bool enabled);

    void OnHit(ISkillTarget& target);
    void Explode();

    static constexpr auto Fields(auto field) {
        using S = Projectile;
        return std::tuple{field("VisualsContainer", &S::_visualsContainer),
                          field("BodyContainer", &S::_bodyContainer),
                          field("ExplosionEffect", &S::_explosionEffect),
                          field("UnitAffectedEffect", &S::_unitAffectedEffect),
                          field("Trails", &S::_trails),
                          field("Particles", &S::_particles),
                          field("DefaultScale", &S::_defaultScale),
                          field("ScaleUpLimit", &S::_scaleUpLimit),
                          field("ScaleUpScale", &S::_scaleUpScale),
                          field("ScaleDownLimit", &S::_scaleDownLimit),
                          field("ScaleDownScale", &S::_scaleDownScale)};
    }

private:
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateTarget();
    void UpdateTrajectory(float step);
    void Advance(float step, float length);
    void UpdateVisuals();
    std::vector<Ref<ISkillTarget>> EnemiesInBlast() const;
    void SpawnHittedEffect(Qel::Unit& unit) const;

    // Grows over the first part of the flight and shrinks over the last.
    Ref<SceneObject> _visualsContainer;
    // Hidden by the explosion.
    Ref<SceneObject> _bodyContainer;
    Ref<SpecialEffect> _explosionEffect;
    Ref<UnitAffectedVisualEffect> _unitAffectedEffect;
    std::vector<Ref<TrailRenderer>> _trails;
    std::vector<Ref<ParticleSystem>> _particles;
    glm::vec3 _defaultScale{1};
    float _scaleUpLimit = 0.05f;
    float _scaleUpScale = 0.1f;
    float _scaleDownLimit = 0.95f;
    float _scaleDownScale = 0.1f;

    Ref<Qel::Unit> _owner;
    Ref<Team> _ownerTeam;
    Damage _damage{0, Damage::Types::Physical};
    Flight _flight;
    Ref<ISkillTarget> _target;
    // Tells a target that has been destroyed from a shot that never had one.
    bool _wasAimedAtTarget = false;

    glm::vec3 _launchPosition{0};
    glm::vec3 _targetPositionOriginal{0};
    glm::vec3 _finalPosition{0};
    float _trajectoryProgress = 0;
    bool _hasExecuted = false;
    bool _effectsEnabled = true;
};
