/*
 * Spawns a unit from its definition beside the hero, on the team named by AllyTeam, gives it an
 * AI, and plays an effect and a sound. CreateAlly settles the definition and the team before it
 * loads or creates anything, so an unknown unit or team logs an error and returns null, and Cast
 * then stops without effect or sound.
 */
#include "units/perks/UnitsCall.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/damage/TeamsList.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"
#include "world/ai/AIService.h"

namespace {

constexpr std::string_view AllyTeam = "PlayerUnit";
// How far to the hero's right the ally appears.
constexpr float CallDistance = 2;

} // namespace

namespace Game::Perks {

void UnitsCall::Cast() {
    Qel::Unit* ally = CreateAlly();
    if (!ally)
        return;

    // Without an AI service the ally still appears, but gets no AI here.
    if (Resolve<AIService>())
        AIService::MakeUnitAI(ally, _resourceLoader->LoadResource<UnitAIController>(
                                        ResourcePath::AI::GetAITemplatePath("AllyAI")));
    CreateVFX(ally->Position());
    Audio::PlayAt(_soundId, _owner->Position());
}

Qel::Unit* UnitsCall::CreateAlly() const {
    const UnitDef* def = _definitions->UnitDefDict.Find(_unitModel);
    if (!def) {
        Log::Error("Perk '{}' calls the unknown unit '{}'", Id(), _unitModel);
        return nullptr;
    }
    const auto* teams = Scene::Find<TeamsList>();
    Team* team = teams ? teams->Find(AllyTeam) : nullptr;
    if (!team) {
        Log::Error("Perk '{}' needs the team '{}' in the scene", Id(), AllyTeam);
        return nullptr;
    }

    using namespace ResourcePath::Units;
    const auto* model = _resourceLoader->LoadResource<UnitModelController>(GetModelPath(def->ModelFilename));
    const auto* base = _resourceLoader->LoadResource<Qel::Unit>(GetBaseTemplatePath(def->BasePrefabName));
    const SceneObject& hero = FindHero()->Object();
    // A hero at (5, 0, 5) whose right is (1, 0, 0) gets the ally at (7, 0, 5), turned as he is.
    return Qel::Unit::Create(base, *def, model, team, hero.Position() + hero.Right() * CallDistance,
                             hero.Rotation());
}

} // namespace Game::Perks
