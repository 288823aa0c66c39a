/*
 * Binds a skill to its caster and its row, keeps its cooldown and charges, and works out range,
 * facing, cost and damage for the callers. InitizalizeMeta has to run before the first Initialize,
 * which applies the metas it built. The static checks change nothing; the cost is taken in
 * BeginScenario. Changing the readiness through the setters wakes the caster, so that it updates
 * the skill again.
 */
#include "units/skills/Skill.h"

#include "core/sharedlogic/definitions/UnitDefs.h"
#include "units/stats/Resource.h"
#include "units/unit/Attack.h"
#include "units/unit/UnitMovementController.h"
#include "utils/maths/MathUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float RangeAccuracy = 0.1f;

Global<Trait::Metas> classesMetas;

float BodySizes(const Qel::Unit& first, const Qel::Unit& second) {
    return first.Def().BodySize + second.Def().BodySize;
}

float HeadingOf(const Qel::Unit& unit) {
    const UnitMovementController* movement = unit.MovementController();
    return movement ? movement->FacingAngle() : MathUtils::FacingSignedAngleXZ(unit.Object());
}

} // namespace

void Skill::InitizalizeMeta(const DefTable<SkillMetaDef>& rows, std::span<const Class> classes) {
    *classesMetas = Trait::BuildMetas(rows, classes, "Game.");
}

const Trait::Metas& Skill::ClassesMetas() {
    return *classesMetas;
}

std::pair<float, Damage::Types> Skill::GetDamageValues(const IDamageCast& skill,
                                                       const Qel::Unit::Attack* attack) {
    const float attackValue = attack ? attack->DamageValue() : 0;
    // For a skill damage of 5 and an attack of 12, Pure gives 5, Added 17 and UnitWeapon 12. Only
    // UnitWeapon takes the attack's damage type, if there is an attack.
    switch (skill.DamageOrigin()) {
    case DamageOrigins::Pure:
        return {skill.DamageValue(), skill.DamageType()};
    case DamageOrigins::Added:
        return {attackValue + skill.DamageValue(), skill.DamageType()};
    default:
        return {attackValue, attack ? attack->DamageType() : skill.DamageType()};
    }
}

Damage Skill::CreateDamage(const IDamageCast& skill, Qel::Unit& caster, const Qel::Unit::Attack* attack) {
    const auto [value, type] = GetDamageValues(skill, attack);
    return {value, type, &caster};
}

float Skill::GetCastRange(const Qel::Unit& caster, const Skill& skill, const Qel::Unit& target) {
    // The margin keeps a caster at this distance inside the limit of CheckUsePossible. With a
    // range of 2 and bodies of 0.5 and 0.7 it is 3.1, which leaves a gap of 1.9.
    return skill.Range() - RangeAccuracy + BodySizes(caster, target);
}

glm::vec3 Skill::GetCastMaxPosition(const Qel::Unit& caster, const Skill& skill, const Qel::Unit& target) {
    return target.Position() +
           Normalized(caster.Position() - target.Position()) * GetCastRange(caster, skill, target);
}

Skill::ActivationFeedbacks Skill::CheckActivationPossible(const Qel::Unit& caster, const Skill& skill) {
    if (skill.CooldownTimer() > 0)
        return ActivationFeedbacks::IsOnCooldown;
    // A caster without a supply counts as having 0, which is enough for a free skill.
    const float supply = caster.supply() ? caster.supply()->Value() : 0;
    return supply < static_cast<float>(skill.CommonDef().Cost) ? ActivationFeedbacks::NotEnoughSupply
                                                               : ActivationFeedbacks::Success;
}

std::pair<Skill::UsageFeedbacks, float> Skill::CheckUsePossible(const Qel::Unit& caster, const Skill& skill,
                                                                const Qel::Unit& target) {
    const float heading = MathUtils::AbsoluteSignedAngleXZ(caster.Position(), target.Position());
    // Facing comes before distance, so a target that is both behind and too far reports
    // WrongFacing. A difference of exactly 20 degrees passes.
    if (std::abs(DeltaAngle(HeadingOf(caster), heading)) > FacingThreshold)
        return {UsageFeedbacks::WrongFacing, heading};

    const float gap = glm::distance(caster.Position(), target.Position()) - BodySizes(caster, target);
    if (skill.Range() < gap)
        return {UsageFeedbacks::TooFar, gap};
    return {UsageFeedbacks::Success, 0};
}

int Skill::GetTargetingMask(const SkillDef& def) {
    const auto bit = [](bool wanted, TargetTags tag) { return wanted ? static_cast<int>(tag) : 0; };
    // A row for living enemies gives 2 | 4 = 6.
    return bit(def.TargetDead, TargetTags::Dead) | bit(def.TargetAlive, TargetTags::Alive) |
           bit(def.TargetEnemies, TargetTags::Enemy) | bit(def.TargetAllies, TargetTags::Ally);
}

void Skill::Initialize(Qel::Unit& caster, const SkillDef& def) {
    _caster = &caster;
    // CommonDef and Id cannot be used until _def is set below. If Apply throws, _def stays null
    // and OnDestroy skips DeInitialize. Only the row's address is kept, so the row must outlive
    // the skill.
    Trait::Apply(*this, def, ClassesMetas());
    _def = &def;
}

void Skill::SetCooldownTimer(float seconds) {
    _readiness.CooldownTimer = seconds;
    WakeCaster();
}

void Skill::SetCharges(int charges) {
    _readiness.Charges = charges;
    WakeCaster();
}

void Skill::WakeCaster() const {
    if (Qel::Unit* caster = _caster.Get())
        caster->WakeSkills();
}

std::string Skill::ToString() const {
    return fmt::format("{} ({})", Object().Name(), _def->Class);
}

float Skill::CooldownProgress() const {
    // With 2 s left of 8 this is 0.75. The last frame can take the timer below 0, and the clamp
    // then holds the result at 1.
    return _def->Cooldown > 0 ? 1 - std::max(CooldownTimer(), 0.0f) / _def->Cooldown : 1;
}

void Skill::BeginScenario() {
    Qel::Unit::Resource* supply = Caster().supply();
    if (_def->Cost > 0 && supply)
        supply->SetValue(supply->Value() - static_cast<float>(_def->Cost));
}

void Skill::OnDestroy() {
    if (_def)
        DeInitialize();
}
