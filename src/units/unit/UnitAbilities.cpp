/*
 * Builds a unit's attacks and skills from its definition rows and keeps both lists consistent as
 * entries come and go. _attacks owns its elements and _mainAttack points at one of them, whereas
 * _skills and _steppedSkills hold bare pointers to components that live on children of the
 * "Skills" object. CreateSkills sets _skillsContainer, so it has to run before a skill can be
 * added. Active skills report their state back through onStateChanged, and that is how
 * _currentSkill follows the cast in progress.
 */
#include "units/unit/Unit.h"

#include "base/Log.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/scene/Scene.h"
#include "units/skills/BasicAttack.h"
#include "units/unit/Attack.h"

#include <algorithm>

// A unit's lists of attacks and skills.

namespace Qel {
namespace {

// Null, and logged, when the row's class cannot be made.
const Skill::Class* FindSkillClass(const SkillDef& def) {
    if (def.Class.empty()) {
        Log::Error("Field 'className' of {} is empty!", def.Id);
        return nullptr;
    }

    const auto meta = Skill::ClassesMetas().find(def.Class);
    if (meta == Skill::ClassesMetas().end()) {
        Log::Error("Couldn't identify skill class '{}'.", def.Class);
        return nullptr;
    }
    if (!meta->second.IsInitialized())
        Log::Error("Skill class meta for '{}' is not initialized.", def.Class);
    return static_cast<const Skill::Class*>(meta->second.type);
}

} // namespace

// Walks the definition tables rather than the unit's own rows, so attacks stand in table order,
// melee before ranged, whatever the order of the rows.
void Unit::CreateAttacks() {
    const auto own = _definitions->UnitAttackDefs.Where(&UnitAttackDef::UnitId, Id());
    const auto take = [&](const AttackDef& def) {
        if (std::ranges::find(own, def.Id, &UnitAttackDef::AttackId) == own.end())
            return;
        const Attack& attack = *_attacks.emplace_back(std::make_unique<Attack>(def));
        // The first attack taken becomes the main one, and a ranged one replaces it only while it
        // is melee. For melee A and B followed by ranged C and D, A is chosen, C takes over, and D
        // changes nothing.
        if (!_mainAttack || (_mainAttack->IsMelee() && attack.IsRange()))
            _mainAttack = &attack;
    };
    std::ranges::for_each(_definitions->MeleeAttackDefs, take);
    std::ranges::for_each(_definitions->RangeAttackDefs, take);
}

const Unit::Attack* Unit::TryGetAttack(std::string_view id) const {
    for (const auto& attack : _attacks) {
        if (attack->Def().Id == id)
            return attack.get();
    }
    return nullptr;
}

// False for an id the unit already has. The main attack is left as it was, so a new attack is not
// used as such until SwitchAttack names it.
bool Unit::AddAttack(const AttackDef& def) {
    if (HasAttack(def.Id))
        return false;
    _attacks.push_back(std::make_unique<Attack>(def));
    return true;
}

void Unit::SwitchAttack(std::string_view id) {
    if (const Attack* attack = TryGetAttack(id))
        _mainAttack = attack;
}

void Unit::RemoveAttack(std::string_view id) {
    const Attack* removed = TryGetAttack(id);
    if (!removed)
        return;

    // Must be settled before the erase, which destroys the attack and leaves _mainAttack dangling
    // until it is reassigned below. The front of the list then takes over, or null if nothing is
    // left.
    const bool wasMain = removed == _mainAttack;
    std::erase_if(_attacks, [removed](const auto& attack) { return attack.get() == removed; });
    if (wasMain)
        _mainAttack = _attacks.empty() ? nullptr : _attacks.front().get();
}

void Unit::CreateSkills() {
    _skillsContainer = &Object().AddChild("Skills");
    // Goes in ahead of the rows. A row that names the same skill again is refused by AddSkill with
    // a warning.
    AddSkill(BasicAttack::ID);
    for (const UnitSkillDef* row : _definitions->UnitSkillDefs.Where(&UnitSkillDef::UnitId, Id()))
        AddSkill(row->SkillId);
}

std::vector<ActiveSkill*> Unit::ActiveSkills() const {
    std::vector<ActiveSkill*> skills;
    for (Skill* skill : _skills) {
        if (auto* active = dynamic_cast<ActiveSkill*>(skill))
            skills.push_back(active);
    }
    return skills;
}

// Active definitions are searched first, so an id present in both tables gives the active skill.
// An unknown id returns null without a log entry.
Skill* Unit::AddSkill(std::string_view id) {
    const SkillDef* def = _definitions->ActiveSkillDefs.Find(&SkillDef::Id, id);
    if (!def)
        def = _definitions->PassiveSkillDefs.Find(&SkillDef::Id, id);
    return def ? AddSkill(*def) : nullptr;
}

Skill* Unit::AddSkill(const SkillDef& def) {
    if (HasSkill(def)) {
        Log::Warning("Cannot add '{}' to {} because unit already has this skill", def.Id, Object().Name());
        return nullptr;
    }
    const Skill::Class* skillClass = FindSkillClass(def);
    if (!skillClass)
        return nullptr;

    Skill& skill = skillClass->AddTo(_skillsContainer->AddChild(def.Id));
    // Comes before the subscription and the lists, so the unit does not hear of a state change
    // raised during initialization.
    skill.Initialize(*this, def);
    if (auto* active = dynamic_cast<ActiveSkill*>(&skill)) {
        // The unit is the subscription's key, by which RemoveSkill later drops it.
        active->onStateChanged.Subscribe(this, [this](ActiveSkill& changed, ActiveSkill::States state) {
            OnSkillStateChanged(changed, state == ActiveSkill::States::Casting);
        });
    }
    _skills.push_back(&skill);
    _steppedSkills.push_back(&skill);
    WakeSkills();
    return &skill;
}

void Unit::RemoveSkill(Skill* skill) {
    // Nothing erased means the skill is null or not this unit's, so it is not touched any further.
    if (std::erase(_skills, skill) == 0)
        return;
    std::erase(_steppedSkills, skill);
    // Left casting, it would keep the unit busy for good.
    skill->Interrupt();
    // Unsubscribes only after the interrupt, whose state change must still reach
    // OnSkillStateChanged to clear _currentSkill. The other way round, _currentSkill would point
    // at a destroyed skill.
    if (auto* active = dynamic_cast<ActiveSkill*>(skill))
        active->onStateChanged.UnsubscribeAll(this);
    Destroy(skill->Object());
}

Skill* Unit::GetSkill(std::string_view id) const {
    const auto found = std::ranges::find(_skills, id, &Skill::Id);
    return found == _skills.end() ? nullptr : *found;
}

bool Unit::HasSkill(const SkillDef& def) const {
    return HasSkill(def.Id);
}

// Only the current skill can clear the slot. If A is casting and B starts, B becomes current, and
// A ending afterwards leaves B in place.
void Unit::OnSkillStateChanged(ActiveSkill& skill, bool isCasting) {
    if (isCasting)
        _currentSkill = &skill;
    else if (_currentSkill == &skill)
        _currentSkill = nullptr;
}

} // namespace Qel
