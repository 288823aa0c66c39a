#pragma once

#include "base/EnumNames.h"
#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/TraitDefs.h"
#include "units/skills/Trait.h"
#include "units/unit/Unit.h"

#include <span>
#include <utility>

// One ability of a unit, on an object of its own below it. Qel::Unit::AddSkill makes it from a row
// of the skill tables, and the unit updates it for as long as it lives.
class Skill : public Component, public ITrait {
public:
    enum class TargetTags { Dead = 1, Alive = 2, Enemy = 4, Ally = 8 };
    // Whether a skill deals the damage of the caster's attack, its own, or both.
    enum class DamageOrigins { UnitWeapon, Pure, Added };
    enum class ActivationFeedbacks {
        UnidentifiedError = -1,
        Success,
        NeedWeapon,
        NotEnoughSupply,
        IsOnCooldown
    };
    enum class UsageFeedbacks { UnidentifiedError = -1, Success, WrongTarget, WrongFacing, TooFar, TooClose };

    // A skill that deals damage.
    class IDamageCast {
    public:
        virtual ~IDamageCast() = default;

        virtual float DamageValue() const = 0;
        virtual Damage::Types DamageType() const = 0;
        virtual DamageOrigins DamageOrigin() const = 0;
    };

    struct Class : Trait::Class {
        Skill& (*AddTo)(SceneObject& object);
    };

    // Degrees by which a caster may look past its target.
    static constexpr float FacingThreshold = 20;

    // The skill classes of the game.
    static std::span<const Class> Classes();
    // Runs once at start-up, before any unit exists. Throws when two rows name one class.
    static void InitizalizeMeta(const DefTable<SkillMetaDef>& rows,
                                std::span<const Class> classes = Classes());
    static const Trait::Metas& ClassesMetas();

    // An attack that is null adds nothing.
    static std::pair<float, Damage::Types> GetDamageValues(const IDamageCast& skill,
                                                           const Qel::Unit::Attack* attack);
    static Damage CreateDamage(const IDamageCast& skill, Qel::Unit& caster, const Qel::Unit::Attack* attack);

    // Between the two units' centres, with a little to spare.
    static float GetCastRange(const Qel::Unit& caster, const Skill& skill, const Qel::Unit& target);
    // The place on the caster's side of the target from which the skill just reaches it.
    static glm::vec3 GetCastMaxPosition(const Qel::Unit& caster, const Skill& skill, const Qel::Unit& target);
    static ActivationFeedbacks CheckActivationPossible(const Qel::Unit& caster, const Skill& skill);
    // With the heading to turn to for WrongFacing, and the gap between the bodies for TooFar.
    static std::pair<UsageFeedbacks, float> CheckUsePossible(const Qel::Unit& caster, const Skill& skill,
                                                             const Qel::Unit& target);
    // A union of TargetTags.
    static int GetTargetingMask(const SkillDef& def);

    virtual void Initialize(Qel::Unit& caster, const SkillDef& def);

    const SkillDef& CommonDef() const { return *_def; }
    const std::string& Id() const { return _def->Id; }
    Qel::Unit& Caster() const { return *_caster; }
    virtual float Range() const { return _def->Range; }
    std::string ToString() const;

    // From 0 when the cooldown starts to 1 when it is over; always 1 for a skill that has none.
    float CooldownProgress() const;

    // Whether OnUpdate would do anything now. The caster skips the frames of skills that have none,
    // until one of them calls WakeCaster: a skill that overrides both must call it whenever it gains
    // work.
    virtual bool HasFrameWork() const { return false; }
    // At each physics step while the caster lives. A skill that does not override this is given no step
    // after its first; an override must not call it.
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/) { _skipsSteps = true; }
    // True once the default OnFixedUpdate has run.
    bool SkipsSteps() const { return _skipsSteps; }
    virtual void Interrupt() {}

    // What a skill counts down between casts.
    struct Readiness {
        // Seconds left; above 0 while on cooldown.
        float CooldownTimer = 0;
        // The counter on the skill's button.
        int Charges = 0;
    };
    float CooldownTimer() const { return _readiness.CooldownTimer; }
    int Charges() const { return _readiness.Charges; }
    // These wake the caster.
    void SetCooldownTimer(float seconds);
    void SetCharges(int charges);

protected:
    // Each frame while the caster lives and any of its skills may have work in it. It may change the
    // skill's readiness, which it is handed, without waking the caster, as the caster asks HasFrameWork
    // right after.
    virtual void OnUpdate(float /*deltaTime*/, Readiness& /*readiness*/) {}
    // Tells the caster that this skill has work in the coming frames.
    void WakeCaster() const;

    // Runs when an initialised skill is destroyed.
    virtual void DeInitialize() {}

    // The steps of a cast. The first pays the cost, which is never refunded.
    virtual void BeginScenario();
    virtual void CastStarted() {}
    virtual void Cast() {}
    virtual void CastEnded() {}
    virtual void FinishScenario() {}

private:
    friend class Qel::Unit;

    // For the caster alone: the frame's update, then whether the skill has work in the next frame.
    bool Update(float deltaTime) {
        OnUpdate(deltaTime, _readiness);
        return HasFrameWork();
    }
    void OnDestroy() override;

    Readiness _readiness;
    Ref<Qel::Unit> _caster;
    const SkillDef* _def = nullptr;
    bool _skipsSteps = false;
};

constexpr auto EnumNames(Skill::DamageOrigins) {
    using enum Skill::DamageOrigins;
    return NameTable<Skill::DamageOrigins>({{UnitWeapon, "UnitWeapon"}, {Pure, "Pure"}, {Added, "Added"}});
}
