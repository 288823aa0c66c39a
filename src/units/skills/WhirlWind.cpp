/*
 * Runs the spin: loads its effect once, hidden, shows it with a sound when the scenario begins,
 * deals damage in a sphere on Cast and completes the cast by its own timer. Interrupt hides the
 * effect and fades the sound. The effect may be missing, and the skill then works without it.
 */
#include "units/skills/WhirlWind.h"

#include "app/resources/ResourceLoaderService.h"
#include "core/di/ContainerHolder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr std::string_view EffectPath = "Prefabs/WhirlWindEffect";
constexpr float EffectHeight = 1;
constexpr float SoundFadeTime = 0.1f;

} // namespace

void WhirlWind::Initialize(Qel::Unit& caster, const SkillDef& def) {
    ActiveSkill::Initialize(caster, def);
    // Must come before the load below, which uses the injected _resourceLoader.
    BuildUp(this);

    _rotateEffect = _resourceLoader->LoadResourceOnScene<SceneObject>(EffectPath, &caster.Model().Object());
    if (!_rotateEffect)
        return;
    _rotateEffect->SetLocalPosition({0, EffectHeight, 0});
    _rotateEffect->SetActive(false);
}

void WhirlWind::BeginScenario() {
    ActiveSkill::BeginScenario();
    if (_rotateEffect)
        _rotateEffect->SetActive(true);
    // Stops the previous sound before its handle is overwritten, as it could not be stopped
    // through this object afterwards.
    _soundEffect.Stop();
    _soundEffect = Audio::PlayFollowing(SoundId, Caster().Object());
}

void WhirlWind::OnUpdate(float deltaTime, Readiness& readiness) {
    ActiveSkill::OnUpdate(deltaTime, readiness);
    if (State() == States::Casting && CastTimer() > Duration)
        CompleteCast();
}

void WhirlWind::Cast() {
    auto& caster = dynamic_cast<Game::Unit&>(Caster());
    const Damage damage(caster.attackPower().Total() * DmgAmountMultiplier, caster.Position(), PushPower,
                        DamageType(), &caster);

    // Targets are gathered before anyone is hurt, so the effects of TakeDamage cannot disturb the
    // walk over the colliders. Colliders without an IDamageable parent are skipped below.
    std::vector<Ref<IDamageable>> victims;
    for (const Collider* collider : Physics::OverlapSphere(caster.Position(), DmgRadius))
        victims.push_back(collider->Object().GetComponentInParent<IDamageable>());
    for (const Ref<IDamageable>& victim : victims) {
        if (victim && !IsAlly(*victim))
            victim->TakeDamage(damage);
    }
}

void WhirlWind::Interrupt() {
    ActiveSkill::Interrupt();
    if (_rotateEffect)
        _rotateEffect->SetActive(false);
    _soundEffect.FadeOut(SoundFadeTime);
}
