/*
 * Carries experience from kills to the profile, and level and attributes from the profile back to
 * the hero unit. A kill by the hero becomes a command to the experience module, not a direct
 * change to the unit. The module's events then bring new values back, and handlers drop those
 * meant for other units. A routine started in OnStart makes the first copy once a hero exists.
 */
#include "units/experience/ExpirienceManager.h"

#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "rules/hero/ExpirienceModule.h"
#include "units/effects/SpecialEffect.h"
#include "units/unit/GameUnit.h"

namespace {

// The hero, if this is his id.
Game::Unit* HeroWithId(const std::string& unitId) {
    Game::Unit* hero = FindHero();
    return hero && hero->Id() == unitId ? hero : nullptr;
}

} // namespace

void ExpirienceManager::OnCreate() {
    BuildUp(this);
    ContainerHolder::Container().RegisterInstance<ExpirienceManager>(this);
}

void ExpirienceManager::OnStart() {
    Qel::Unit::Events::onKilled.Subscribe(this, &ExpirienceManager::OnUnitKilled);
    _expirienceModule->onAttributeChanged.Subscribe(this,
                                                    [this](const std::string& unitId, UnitAttributes, int) {
                                                        // Which attribute changed is ignored; all of them
                                                        // are copied again.
                                                        if (Game::Unit* hero = HeroWithId(unitId))
                                                            ApplyAttributes(*hero);
                                                    });
    _expirienceModule->onLevelChanged.Subscribe(this, &ExpirienceManager::OnLevelChanged);
    _expirienceModule->onLevelUp.Subscribe(this, &ExpirienceManager::OnLevelUp);
    StartRoutine(HeroSetupRoutine());
}

Routine ExpirienceManager::HeroSetupRoutine() {
    // The module's events are ignored while there is no hero, so the values have to be fetched
    // once he appears.
    while (!FindHero())
        co_await NextFrame();
    ApplyLevel(*FindHero());
    ApplyAttributes(*FindHero());
}

void ExpirienceManager::GainExpirience(int amount, SceneObject* source) {
    const Game::Unit* hero = FindHero();
    // Without a hero nothing is credited and no event is raised.
    if (!hero)
        return;
    SharedLogicCommand::ExpirienceModule::ConsumeExpirience(hero->Id(), amount);
    onHeroGainsExp.Raise(amount, source);
}

void ExpirienceManager::ApplyAttributes(Game::Unit& hero) const {
    for (const UnitAttributes attribute : ExpirienceModule::AttributesList)
        hero.SetAttributeInherent(attribute, _expirienceModule->GetAttribute(hero.Id(), attribute));
}

void ExpirienceManager::ApplyLevel(Game::Unit& hero) const {
    hero.SetLevel(_expirienceModule->GetLevel(hero.Id()));
}

void ExpirienceManager::OnUnitKilled(Qel::Unit& victim, Component* source) {
    const Game::Unit* hero = FindHero();
    // Only a kill whose source is the hero component itself counts, so a null source earns
    // nothing. At the top level kills stop giving experience.
    if (!hero || source != hero || hero->Level() >= ExpirienceModule::LevelMax())
        return;
    // A victim at level 1 gives ExpBasic alone. With ExpBasic 10 and ExpInc 2, one at level 4
    // gives 10 + 2 * 3 = 16. A victim without a definition gives nothing.
    if (const UnitDef* def = _definitions->UnitDefDict.Find(victim.Id()))
        GainExpirience(def->ExpBasic + def->ExpInc * (victim.Level() - 1), &victim.Object());
}

void ExpirienceManager::OnLevelChanged(const std::string& unitId, int level) {
    if (Game::Unit* hero = HeroWithId(unitId))
        hero->SetLevel(level);
}

// Only the show: the unit's level is set in OnLevelChanged. The effect is optional, and the sound
// plays with or without it.
void ExpirienceManager::OnLevelUp(const std::string& unitId, int) {
    const Game::Unit* hero = HeroWithId(unitId);
    if (!hero)
        return;
    if (_levelUpEffect)
        Instantiate(*_levelUpEffect, hero->Position(), hero->Object().Rotation());
    Audio::Play(_levelUpSound);
}
