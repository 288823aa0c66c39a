#pragma once

#include "units/skills/Skill.h"

// A skill that is cast on demand. The caster's animation times the cast: its events start it, land
// it and end it. Every end, normal or forced, starts the full cooldown.
class ActiveSkill : public Skill {
public:
    enum class States { Idling, Casting };
    enum class UseFeedback {
        Unidentified = -1,
        Success,
        IsAlreadyRunning,
        CasterIsBusy,
        CasterIsDead,
        ResourceMismatch,
        NotEnoughResource,
        NotReady,
        WeaponRequired
    };

    void Initialize(Qel::Unit& caster, const SkillDef& def) override;

    // Throws when the skill was made from a row of the other table.
    const ActiveSkillDef& Def() const { return dynamic_cast<const ActiveSkillDef&>(CommonDef()); }
    ISkillTarget* Target() const { return _target.Get(); }
    States State() const { return _state; }
    // Seconds since the cast began.
    float CastTimer() const { return _castTimer; }

    virtual UseFeedback CheckUse() const;
    // Checks nothing: ask CheckUse first. The target may be null.
    void Use(ISkillTarget* target);
    void Interrupt() override;
    // While it casts, cools down, or has no charge left.
    bool HasFrameWork() const override;

    // Whether the cooldown runs at the caster's attack speed.
    virtual bool ScaleCooldown() const { return false; }
    virtual bool BlocksMovement() const { return true; }
    // If not, the skill has to end the cast itself.
    virtual bool EndWithAnimation() const { return true; }

    // Raised before the state changes.
    Event<ActiveSkill&, States> onStateChanged;

protected:
    void OnUpdate(float deltaTime, Readiness& readiness) override;
    void BeginScenario() override;
    // False when the caster's model cannot play it.
    virtual bool RequestCastAnimation();
    // Takes the last steps of the scenario and starts the cooldown.
    void CompleteCast();
    // Only a skill target can be the caster's ally; a tree or a rock never is.
    bool IsAlly(const IDamageable& victim) const;

private:
    void SetState(States state);
    void OnCastStartedEvent();
    void OnCastEvent();
    void OnCastEndedEvent();

    Ref<ISkillTarget> _target;
    States _state = States::Idling;
    float _castTimer = 0;
};
