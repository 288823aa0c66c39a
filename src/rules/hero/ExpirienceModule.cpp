/*
 * Turns experience into levels and attribute points and keeps the results in State.Heroes.
 * ConsumeExpirience pays for levels from the leveling page, and SpendAttributePoints moves points
 * into an attribute. The direct commands compute in 64 bits and pass the result to a Store method,
 * which finds the target, checks the range, writes and schedules the event. OnDependenciesResolved
 * has to run before the level cap reflects the page, and CheckDefaultState before a new hero or
 * attribute can be found.
 */
#include "rules/hero/ExpirienceModule.h"

#include "base/Global.h"
#include "rules/Arithmetic.h"
#include "rules/StateLists.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Also enters the sums of the direct commands: AddLevel by 2 for an unknown hero computes 1, which
// StoreLevel then drops because it finds no hero.
constexpr int32_t Unknown = -1;

struct HeroLevelCap {
    int32_t Level = 20;
};

// Kept outside the module because LevelMax is static and has no instance through which to reach
// the leveling page.
Global<HeroLevelCap> levelCap;

template <class ModuleState>
auto* FindHero(ModuleState& state, const std::string& unitId) {
    return FindElement(state.Heroes, &HeroState::Id, unitId);
}

// Accepts a null hero, so that the result of FindHero can be passed straight in.
template <class Hero>
auto* FindAttribute(Hero* hero, UnitAttributes attribute) {
    return hero ? FindElement(hero->Attributes, &AttributeState::Id, attribute) : nullptr;
}

} // namespace

int32_t ExpirienceModule::LevelMax() {
    return levelCap->Level;
}

int32_t ExpirienceModule::GetLevel(const std::string& unitId) const {
    const HeroState* hero = FindHero(State, unitId);
    return hero ? hero->Level : Unknown;
}

int32_t ExpirienceModule::GetExpirience(const std::string& unitId) const {
    const HeroState* hero = FindHero(State, unitId);
    return hero ? hero->Expirience : Unknown;
}

int32_t ExpirienceModule::GetAttributePoints(const std::string& unitId) const {
    const HeroState* hero = FindHero(State, unitId);
    return hero ? hero->AttributePoints : Unknown;
}

int32_t ExpirienceModule::GetAttribute(const std::string& unitId, UnitAttributes attribute) const {
    const AttributeState* stored = FindAttribute(FindHero(State, unitId), attribute);
    return stored ? stored->Value : Unknown;
}

const HeroLevelingDef& ExpirienceModule::GetLevelingDef(int32_t level) const {
    const HeroLevelingDef* def = _heroLevelingDefs->Find(&HeroLevelingDef::Level, level);
    return def ? *def : HighestLevelingDef();
}

int32_t ExpirienceModule::GetExpirienceRequired(int32_t level) const {
    return GetLevelingDef(level).ExpRequired;
}

// If the level costs 100, 70 experience gives false and a difference of 30, while 120 gives true
// and -20. Above the cap the cost counts as 0 and the answer is false, so 120 gives -120.
bool ExpirienceModule::CanLevelUp(int32_t level, int32_t exp, int32_t& expDifference) const {
    const bool exists = level <= LevelMax();
    const int64_t required = exists ? GetExpirienceRequired(level) : 0;
    expDifference = LimitToInt32(required - exp);
    return exists && exp >= required;
}

// An empty leveling page already throws here, before a command can need a row.
void ExpirienceModule::OnDependenciesResolved() {
    levelCap->Level = HighestLevelingDef().Level;
}

// Buys levels one at a time until the next is too dear or the cap is reached. If levels 2, 3 and 4
// cost 100, 200 and 400, a hero at level 1 with 50 experience who gains 300 goes from 350 to 250
// to 50 and stops at level 3. At the cap, experience keeps collecting.
void ExpirienceModule::ConsumeExpirience(const std::string& unitId, int32_t increment) {
    HeroState* hero = FindHero(State, unitId);
    if (!hero)
        return;

    const int32_t oldLevel = hero->Level;
    bool gainedPoints = false;
    int32_t exp = LimitToInt32(int64_t{hero->Expirience} + increment, 0);
    while (hero->Level < LevelMax()) {
        // A negative level, which the direct commands can store, rises straight to 0: from -5 the
        // next level is 0, not -4. Each pass raises the level, so the loop ends even where a level
        // costs nothing.
        const int32_t next = std::max(hero->Level + 1, 0);
        const HeroLevelingDef& def = GetLevelingDef(next);
        if (exp < def.ExpRequired)
            break;
        hero->Level = next;
        exp = LimitToInt32(int64_t{exp} - def.ExpRequired);
        if (def.AttributePoints > 0) {
            hero->AttributePoints = LimitToInt32(int64_t{hero->AttributePoints} + def.AttributePoints);
            gainedPoints = true;
        }
    }

    if (hero->Level != oldLevel) {
        onLevelChanged.Schedule(unitId, hero->Level);
        onLevelUp.Schedule(unitId, hero->Level);
    }
    // One event carries the total, however many levels gave points.
    if (gainedPoints)
        onAttributePointsChanged.Schedule(unitId, hero->AttributePoints);
    // The loop worked on a local copy, so the hero's stored experience is out of date until this
    // call. The event is scheduled even if the amount is the same as before.
    StoreExpirience(unitId, exp);
}

void ExpirienceModule::SpendAttributePoints(const std::string& unitId, UnitAttributes attribute,
                                            int32_t points) {
    const HeroState* hero = FindHero(State, unitId);
    // FindAttribute gives null for a null hero, so the second test can dereference it.
    if (!FindAttribute(hero, attribute) || hero->AttributePoints < points)
        return;
    // The points are taken last, so an overflow in either sum throws before anything has changed.
    // With 5 points, spending 3 leaves 2 and lifts an attribute from 4 to 7.
    const int32_t left = CheckedInt32(int64_t{hero->AttributePoints} - points);
    AddAttribute(unitId, attribute, points);
    StoreAttributePoints(unitId, left);
}

void ExpirienceModule::AddLevel(const std::string& unitId, int32_t increment) {
    StoreLevel(unitId, int64_t{GetLevel(unitId)} + increment);
}

void ExpirienceModule::RemoveLevel(const std::string& unitId, int32_t decrement) {
    StoreLevel(unitId, int64_t{GetLevel(unitId)} - decrement);
}

void ExpirienceModule::SetLevel(const std::string& unitId, int32_t value) {
    StoreLevel(unitId, value);
}

void ExpirienceModule::AddExpirience(const std::string& unitId, int32_t increment) {
    StoreExpirience(unitId, int64_t{GetExpirience(unitId)} + increment);
}

void ExpirienceModule::RemoveExpirience(const std::string& unitId, int32_t decrement) {
    StoreExpirience(unitId, int64_t{GetExpirience(unitId)} - decrement);
}

void ExpirienceModule::SetExpirience(const std::string& unitId, int32_t value) {
    // A negative value becomes 0 here, whereas the other direct commands store negative results as
    // they are.
    StoreExpirience(unitId, std::max(value, 0));
}

void ExpirienceModule::AddAttributePoints(const std::string& unitId, int32_t increment) {
    StoreAttributePoints(unitId, int64_t{GetAttributePoints(unitId)} + increment);
}

void ExpirienceModule::RemoveAttributePoints(const std::string& unitId, int32_t decrement) {
    StoreAttributePoints(unitId, int64_t{GetAttributePoints(unitId)} - decrement);
}

void ExpirienceModule::SetAttributePoints(const std::string& unitId, int32_t value) {
    StoreAttributePoints(unitId, value);
}

void ExpirienceModule::AddAttribute(const std::string& unitId, UnitAttributes attribute, int32_t increment) {
    StoreAttribute(unitId, attribute, int64_t{GetAttribute(unitId, attribute)} + increment);
}

void ExpirienceModule::RemoveAttribute(const std::string& unitId, UnitAttributes attribute,
                                       int32_t decrement) {
    StoreAttribute(unitId, attribute, int64_t{GetAttribute(unitId, attribute)} - decrement);
}

void ExpirienceModule::SetAttribute(const std::string& unitId, UnitAttributes attribute, int32_t value) {
    StoreAttribute(unitId, attribute, value);
}

// Values already saved stay as they are. The search sees the heroes just added, so a unit id that
// the page repeats still gets one entry.
void ExpirienceModule::CheckDefaultState() {
    std::vector<HeroState>& heroes = EnsureList(State.Heroes);
    for (const HeroDef& def : *_heroDefs)
        if (!FindHero(State, def.UnitId))
            heroes.push_back({.Id = def.UnitId, .Level = 1});

    // Runs after the first loop so that new heroes get their attributes too, and so that the list
    // no longer grows while references into it are in use.
    for (HeroState& hero : heroes)
        for (const UnitAttributes attribute : AttributesList)
            if (!FindAttribute(&hero, attribute))
                EnsureList(hero.Attributes).push_back({.Id = attribute});
}

// A value out of range throws before the assignment, so the old level stays and no event is
// scheduled. The other Store methods work alike.
void ExpirienceModule::StoreLevel(const std::string& unitId, int64_t value) {
    if (HeroState* hero = FindHero(State, unitId)) {
        hero->Level = CheckedInt32(value);
        onLevelChanged.Schedule(unitId, hero->Level);
    }
}

void ExpirienceModule::StoreExpirience(const std::string& unitId, int64_t value) {
    if (HeroState* hero = FindHero(State, unitId)) {
        hero->Expirience = CheckedInt32(value);
        onExpirienceChanged.Schedule(unitId, hero->Expirience);
    }
}

void ExpirienceModule::StoreAttributePoints(const std::string& unitId, int64_t value) {
    if (HeroState* hero = FindHero(State, unitId)) {
        hero->AttributePoints = CheckedInt32(value);
        onAttributePointsChanged.Schedule(unitId, hero->AttributePoints);
    }
}

void ExpirienceModule::StoreAttribute(const std::string& unitId, UnitAttributes attribute, int64_t value) {
    if (AttributeState* stored = FindAttribute(FindHero(State, unitId), attribute)) {
        stored->Value = CheckedInt32(value);
        onAttributeChanged.Schedule(unitId, attribute, stored->Value);
    }
}

const HeroLevelingDef& ExpirienceModule::HighestLevelingDef() const {
    // For an empty page max_element would return the end, which must not be dereferenced.
    if (_heroLevelingDefs->empty())
        throw std::runtime_error("The page HeroesLeveling has no rows");
    return *std::ranges::max_element(*_heroLevelingDefs, {}, &HeroLevelingDef::Level);
}
