/*
 * Declares a skill whose tuning comes from a definition row and whose resource loader is injected.
 * The `Fields` table lets the trait code write the public members by name, and `Dependencies`
 * names what Initialize needs before it can load the effect.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "units/skills/ActiveSkill.h"

class IResourceLoaderService;

// The hero's spin, which hits all but allies around him. It lasts its own time, whatever the
// animation does, and he may move meanwhile.
class WhirlWind final : public ActiveSkill, public Skill::IDamageCast {
public:
    void Initialize(Qel::Unit& caster, const SkillDef& def) override;
    void Interrupt() override;

    bool BlocksMovement() const override { return false; }
    bool EndWithAnimation() const override { return false; }

    // Not the amount dealt: Cast works that out from the caster's attack power at that moment.
    float DamageValue() const override { return 0; }
    Damage::Types DamageType() const override { return Damage::Types::Physical; }
    DamageOrigins DamageOrigin() const override { return DamageOrigins::Added; }

    float DmgRadius = 0;
    // Of the caster's attack power.
    float DmgAmountMultiplier = 0;
    // Compared with CastTimer, which must exceed it for the cast to complete.
    float Duration = 0;
    float AnimationSpeed = 0;
    float PushPower = 0;
    std::string SoundId;

    // The names are matched against the parameter names of the meta row, so renaming one here cuts
    // its column off.
    static constexpr auto Fields(auto field) {
        using S = WhirlWind;
        return std::tuple{
            field("DmgRadius", &S::DmgRadius), field("DmgAmountMultiplier", &S::DmgAmountMultiplier),
            field("Duration", &S::Duration),   field("AnimationSpeed", &S::AnimationSpeed),
            field("PushPower", &S::PushPower), field("SoundId", &S::SoundId)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("ResourceLoader", &WhirlWind::_resourceLoader)};
    }

private:
    void OnUpdate(float deltaTime, Readiness& readiness) override;
    void BeginScenario() override;
    void Cast() override;

    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    // Null until Initialize, and afterwards too if the load failed.
    Ref<SceneObject> _rotateEffect;
    Sound _soundEffect;
};
