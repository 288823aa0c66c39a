/*
 * Runs a cast as a switch between Idling and Casting, timed by the caster's model. Use pays the
 * cost and asks for the animation; the model's start, cast and end events then lead to
 * CastStarted, Cast and CompleteCast. The way out of Casting is through Interrupt, which takes a
 * charge and starts the cooldown that OnUpdate counts down.
 */
#include "units/skills/ActiveSkill.h"

#include "units/damage/Team.h"
#include "units/model/UnitModelController.h"
#include "units/stats/Resource.h"

#include <algorithm>

void ActiveSkill::Initialize(Qel::Unit& caster, const SkillDef& def) {
    Skill::Initialize(caster, def);
    UnitModelController& model = caster.Model();
    model.onActionStarts.Subscribe(this, &ActiveSkill::OnCastStartedEvent);
    model.onCast.Subscribe(this, &ActiveSkill::OnCastEvent);
    model.onActionEnds.Subscribe(this, &ActiveSkill::OnCastEndedEvent);
    SetCharges(def.MaxCharges);
}

ActiveSkill::UseFeedback ActiveSkill::CheckUse() const {
    const Qel::Unit& caster = Caster();
    if (Charges() < 0 || CooldownTimer() > 0)
        return UseFeedback::NotReady;
    if (_state == States::Casting)
        return UseFeedback::IsAlreadyRunning;
    if (caster.IsCasting() && caster.CurrentSkill() != this)
        return UseFeedback::CasterIsBusy;
    if (caster.IsDead())
        return UseFeedback::CasterIsDead;

    const int cost = CommonDef().Cost;
    // A free skill skips both supply tests, so a caster without a supply can use it. At a cost of
    // 30, 29.5 is refused and 30 passes.
    if (cost > 0 && !caster.supply())
        return UseFeedback::ResourceMismatch;
    if (cost > 0 && caster.supply()->Value() < static_cast<float>(cost))
        return UseFeedback::NotEnoughResource;
    return UseFeedback::Success;
}

void ActiveSkill::Use(ISkillTarget* target) {
    _target = target;
    BeginScenario();
}

void ActiveSkill::BeginScenario() {
    Skill::BeginScenario();
    Caster().Model().SetCanExitAction(false);
    SetState(States::Casting);
    _castTimer = 0;
    // A refused animation brings no end event, so a skill that relies on one is ended here; the
    // cost stays paid and the cooldown starts.
    if (!RequestCastAnimation() && EndWithAnimation())
        Interrupt();
}

bool ActiveSkill::RequestCastAnimation() {
    const ActiveSkillDef& def = Def();
    UnitModelController& model = Caster().Model();
    return def.SpecificVariation ? model.RequestAction(def.AnimationTag, def.VariationIndex)
                                 : model.RequestAction(def.AnimationTag);
}

// Both hooks run while the state is still Casting. If one of them interrupts the skill, the last
// call does nothing and takes no second charge.
void ActiveSkill::CompleteCast() {
    CastEnded();
    FinishScenario();
    Interrupt();
}

bool ActiveSkill::IsAlly(const IDamageable& victim) const {
    const auto* target = dynamic_cast<const ISkillTarget*>(&victim);
    return target && Team::IsAllyWith(Caster().Team(), target->Team());
}

void ActiveSkill::Interrupt() {
    if (_state != States::Casting)
        return;
    _castTimer = 0;
    SetCharges(std::max(0, Charges() - 1));
    SetCooldownTimer(CommonDef().Cooldown);
    Caster().Model().SetCanExitAction(true);
    SetState(States::Idling);
}

// The cooldown stands still during a cast. With ScaleCooldown and an attack speed of 1.5, a frame
// of 0.1 s takes off 0.15 s. The charge comes back in a later frame than the one that ends the
// cooldown.
void ActiveSkill::OnUpdate(float deltaTime, Readiness& readiness) {
    if (_state == States::Casting)
        _castTimer += deltaTime;
    else if (readiness.CooldownTimer > 0)
        readiness.CooldownTimer -= ScaleCooldown() ? deltaTime * Caster().attackSpeed().Total() : deltaTime;
    else if (readiness.Charges <= 0)
        readiness.Charges = 1;
}

bool ActiveSkill::HasFrameWork() const {
    return _state == States::Casting || CooldownTimer() > 0 || Charges() <= 0;
}

void ActiveSkill::SetState(States state) {
    if (state == _state)
        return;
    onStateChanged.Raise(*this, state);
    _state = state;
    WakeCaster();
}

// All active skills of a caster hear the same model events; the state tells whose cast it is.
void ActiveSkill::OnCastStartedEvent() {
    if (_state == States::Casting)
        CastStarted();
}

void ActiveSkill::OnCastEvent() {
    if (_state == States::Casting && Caster().IsAlive())
        Cast();
}

void ActiveSkill::OnCastEndedEvent() {
    if (_state == States::Casting && EndWithAnimation())
        CompleteCast();
}
