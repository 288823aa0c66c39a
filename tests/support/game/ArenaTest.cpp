/*
 * Builds a small battlefield on top of the engine test: definition pages, templates for units and
 * projectiles, a container with the services that units need, and four teams. SetUp does this in
 * order, since each stage uses the one before it. MakeUnit then joins a row of the definitions
 * with its templates to make a living unit. The names in the pages, the templates and the teams
 * refer to each other as plain text, so a renamed one must change everywhere.
 */
#include "support/game/ArenaTest.h"

#include "app/resources/DesignContainer.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "core/di/ContainerHolder.h"
#include "engine/resources/Resources.h"
#include "support/logic/SampleDefinitions.h"
#include "units/UnitsComponents.h"
#include "units/damage/TeamsList.h"
#include "units/model/UnitModelController.h"
#include "units/skills/Skill.h"

namespace {

// The extra fields go in right after the last one, so a text that is not empty must begin with a
// comma. Doubled braces come out of fmt as single ones.
std::string UnitRow(std::string_view id, std::string_view more = "") {
    return fmt::format(
        R"({{"Id": "{}", "BasePrefabName": "Arena", "ModelFilename": "Arena", "HealthBasic": 100,
                           "BodySize": 0.5, "PhysicsMass": 10{}}})",
        id, more);
}

// The rows are tied together by their ids: "Archer" in UnitsAttacks leads to "Shot" and "Punch",
// which are rows of two different attack pages. SkillsMetas names the numbered parameters of a
// class, so for "WhirlWind" the Param0 of "3" is its DmgRadius and the Param2 of "2" its Duration.
// A new unit needs a row in Units, and one in UnitsAttacks or UnitsSkills for whatever it should
// be able to do.
DefinitionPages ArenaPages() {
    // The one unit with attribute values of its own; its factors stand in UnitsAttributes below.
    const std::string veteran =
        UnitRow("Veteran", R"(, "VitalityBasic": 10, "VitalityInc": 2, "StrengthBasic": 8,
        "AgilityBasic": 5, "HealthRegenRate": 10, "HealthRegenDelay": 2)");
    return {
        {"Units",
         fmt::format("[{}, {}, {}, {}, {}, {}]", UnitRow("Hero", R"(, "SupplyBasic": 8)"), UnitRow("Knight"),
                     UnitRow("Archer"), UnitRow("IceTower"), UnitRow("Dummy"), veteran)},
        {"UnitsAttributes", R"([
            {"UnitId": "DEFAULT"},
            {"UnitId": "Veteran", "VitalityToHealth": 10, "VitalityToDefence": 0.5, "StrengthToApwr": 2,
             "StrengthToCrit": 0.01, "AgilityToAspd": 0.02}])"},
        {"MeleeAttacks",
         R"([{"Id": "Slash", "DamageValue": 10, "Range": 1.5}, {"Id": "Punch", "DamageValue": 2}])"},
        {"ProjectileAttacks", R"([
            {"Id": "Shot", "DamageValue": 6, "Range": 12, "ProjectilePrefabName": "Arena", "Collides": false},
            {"Id": "Frost", "DamageValue": 10, "Range": 5}])"},
        {"UnitsAttacks", R"([
            {"UnitId": "Hero", "AttackId": "Slash"},
            {"UnitId": "Knight", "AttackId": "Slash"},
            {"UnitId": "Veteran", "AttackId": "Slash"},
            {"UnitId": "Archer", "AttackId": "Shot"},
            {"UnitId": "Archer", "AttackId": "Punch"},
            {"UnitId": "IceTower", "AttackId": "Frost"}])"},
        {"SkillsMetas", R"([
            {"Class": "BasicAttack"}, {"Class": "IceTowerAttack"}, {"Class": "WorkSkill"},
            {"Class": "BuildingsInteraction"},
            {"Class": "WhirlWind", "Param0": "DmgRadius", "Param1": "DmgAmountMultiplier", "Param2": "Duration"}])"},
        {"SkillsActive", R"([
            {"Id": "BasicAttack", "Class": "BasicAttack", "Cooldown": 0.5},
            {"Id": "Freeze", "Class": "IceTowerAttack", "Cooldown": 0.5},
            {"Id": "Work", "Class": "WorkSkill", "AnimationTag": "Work"},
            {"Id": "Build", "Class": "BuildingsInteraction"},
            {"Id": "WhirlWind", "Class": "WhirlWind", "AnimationTag": "Special", "Cost": 5, "Cooldown": 4,
             "Param0": "3", "Param1": "1,5", "Param2": "2"}])"},
        {"UnitsSkills", R"([
            {"UnitId": "Hero", "SkillId": "WhirlWind"},
            {"UnitId": "Hero", "SkillId": "Build"},
            {"UnitId": "IceTower", "SkillId": "Freeze"}])"},
    };
}

} // namespace

void ArenaTest::SetUp() {
    // The engine must run before the rest, as the teams are spawned into it.
    EngineTest::SetUp();
    Log::SetLowestPrinted(LogType::Warning);
    ProvideTemplates();

    DefinitionPages pages = Pages();
    // merge() leaves alone the keys that are already there, so a page from the test wins over the
    // arena's page of that name. It replaces the whole page, not single rows: a test that provides
    // "Units" must list each unit it uses.
    pages.merge(ArenaPages());
    definitions = SampleDefinitions(pages);
    // Skills read their parameters by way of these metas, so they are set before any unit is made.
    Skill::InitizalizeMeta(definitions->SkillMetaDefs);

    // Registered before the teams and units exist, so that whatever they resolve is already there.
    ContainerHolder::Container()
        .RegisterInstance<Definitions>(definitions)
        .RegisterInstance<DesignContainer>(std::make_shared<DesignContainer>())
        .RegisterSingleton<IResourceLoaderService, ResourceLoaderService>();
    CreateTeams();
}

void ArenaTest::RegisterComponents(ComponentRegistry& registry) {
    RegisterUnitsComponents(registry);
}

// The file names match the rows above: "Arena" is the BasePrefabName and ModelFilename of each
// unit, and the ProjectilePrefabName of "Shot". A reference such as "#Muzzle" names a child of the
// same template, so the two must be renamed together. The model's children fix the distances: the
// muzzle sits 0.6 and the damage area 1.2 ahead of the unit's origin.
void ArenaTest::ProvideTemplates() const {
    Provide("Entities/Units/Arena", R"({"layer": "Units", "components": {
        "CapsuleCollider": {},
        "Rigidbody": {"Drag": 8, "HasGravity": false, "LocksRotation": true, "LocksHeight": true},
        "SimpleCharacterController": {},
        "UnitMovementController": {},
        "Unit": {"HitBox": "#", "Body": "#", "MovementController": "#"}}})");
    Provide("Models/Units/Arena", R"({
        "components": {
            "Animator": {"Graph": "Animation/UnitGraph"},
            "UnitModelController": {
                "Chest": "#Chest", "ProjectileOrigin": "#Muzzle", "WeaponContainer": "#Hand", "DamageArea": "#Reach",
                "Special": {"Variations": [{"LoopAnimation": true}]}}},
        "children": [
            {"name": "Chest", "position": [0, 1, 0]},
            {"name": "Muzzle", "position": [0, 1, 0.6]},
            {"name": "Hand", "position": [0.5, 1, 0]},
            {"name": "Reach", "position": [0, 1, 1.2], "components": {"DamageAreaController": {"Offset": 0}}}]})");
    Provide("Entities/Projectiles/Arena", R"({"layer": "Projectiles",
        "components": {
            "SphereCollider": {"IsTrigger": true, "Radius": 0.1},
            "Projectile": {"VisualsContainer": "#Visuals", "BodyContainer": "#Visuals"}},
        "children": [{"name": "Visuals"}]})");
    Provide("Prefabs/WhirlWindEffect", "{}");
    Provide("Prefabs/IceTowerEffect", R"({"components": {"IceTowerFreezeEffect": {}}})");
}

void ArenaTest::CreateTeams() {
    // Attitudes are written from both sides: 1 between the players and the towers, -1 between
    // either of them and the monsters. "Chickens" lists none and is in nobody's list.
    const SceneObject& root = Spawn(R"({"name": "Teams", "components": {"TeamsList": {}}, "children": [
        {"name": "PlayerUnit", "components": {"Team": {"TeamType": "PlayerUnit", "Attitudes": [
            {"Team": "#Towers", "Attitude": 1}, {"Team": "#Monsters", "Attitude": -1}]}}},
        {"name": "Towers", "components": {"Team": {"TeamType": "Towers", "Attitudes": [
            {"Team": "#PlayerUnit", "Attitude": 1}, {"Team": "#Monsters", "Attitude": -1}]}}},
        {"name": "Monsters", "components": {"Team": {"TeamType": "Enemy", "Attitudes": [
            {"Team": "#PlayerUnit", "Attitude": -1}, {"Team": "#Towers", "Attitude": -1}]}}},
        {"name": "Chickens", "components": {"Team": {"TeamType": "Chickens"}}}]})");

    TeamsList* list = root.GetComponent<TeamsList>();
    ContainerHolder::Container().RegisterInstance<TeamsList>(list);
    // Find() goes by the object's name, not by TeamType: the monsters' type is "Enemy", yet they
    // are found as "Monsters".
    players = list->Find("PlayerUnit");
    towers = list->Find("Towers");
    monsters = list->Find("Monsters");
    chickens = list->Find("Chickens");
}

Game::Unit& ArenaTest::MakeUnit(std::string_view id, Team* team, glm::vec3 position) {
    // The default Changes hold "{}" twice, which adds no fields to either template.
    return MakeUnit(id, team, position, {});
}

Game::Unit& ArenaTest::MakeUnit(std::string_view id, Team* team, glm::vec3 position, const Changes& changes) {
    // Writes a template that is based on another and sets some fields of one component. The number
    // never repeats within a test, so an earlier variant that is already loaded cannot be mistaken
    // for a new one: the first unit takes Variant1 and Variant2, the second Variant3 and Variant4.
    const auto variant = [this](std::string_view original, std::string_view component,
                                std::string_view fields) {
        const std::string path = fmt::format("Variant{}", ++_variants);
        Provide(path, fmt::format(R"({{"template": "{}", "components": {{"{}": {}}}}})", original, component,
                                  fields));
        return path;
    };

    // The id must be in the Units page, which may be the test's own.
    const UnitDef& def = definitions->UnitDefDict.At(id);
    const std::string base =
        variant(ResourcePath::Units::GetBaseTemplatePath(def.BasePrefabName), "Unit", changes.Unit);
    const std::string model =
        variant(ResourcePath::Units::GetModelPath(def.ModelFilename), "UnitModelController", changes.Model);

    Qel::Unit* unit =
        Qel::Unit::Create(Resources::Load<Qel::Unit>(base), def, Resources::Load<UnitModelController>(model),
                          team, position, NoRotation);
    unit->SetLevel(1);
    unit->Object().SetName(def.Id);
    // The cast to a reference throws std::bad_cast if the template yields some other kind of unit.
    return dynamic_cast<Game::Unit&>(*unit);
}
