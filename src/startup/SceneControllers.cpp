/*
 * Puts the hero into a scene and connects him to it. On creation the controller registers itself
 * as the hero provider; on start it builds him from his definition and two templates, lets the
 * subclass react, and then gives him to the camera, the player's controls and a new overlay. The
 * camp's version also answers for the teams and withdraws its registrations when destroyed.
 */
#include "startup/SceneControllers.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainerExtensions.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "screens/controls/UserControllsOverlay.h"
#include "ui/gui/Gui.h"
#include "units/damage/Team.h"
#include "units/hero/UserUnitController.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

#include <stdexcept>

namespace {

// Turns a missing resource into an error that names its path, so callers can use the reference
// without a null check.
template <typename T>
const T& LoadHeroTemplate(const IResourceLoaderService& loader, const std::string& path) {
    const T* found = loader.LoadResource<T>(path);
    if (!found)
        throw std::runtime_error("The hero's template '" + path + "' is missing");
    return *found;
}

} // namespace

void SceneControllerBase::OnCreate() {
    BuildUp(this);
    // Registered before the hero exists: until OnStart has run, Hero() returns null, and those who
    // ask have to allow for that.
    ContainerHolder::Container().RegisterInstance<IHeroProvider>(this);
}

void SceneControllerBase::OnStart() {
    // Has to come first, as the lines below dereference _hero; it either sets him or throws.
    CreateHero();
    OnHeroCreated(*_hero);
    _cameraFollower->target = &_hero->Object();
    _userUnitController->Initialize(*_hero);

    // Screens outlast scenes, and controls left from the last one are bound to its hero.
    _gui->Close<UserControllsOverlay>();
    _gui->Show<UserControllsOverlay>();
}

void SceneControllerBase::CreateHero() {
    const UnitDef* def = _definitions->UnitDefs.Find(&UnitDef::Id, _heroId);
    if (!def)
        throw std::runtime_error("The hero '" + _heroId + "' has no unit definition");

    const auto& model = LoadHeroTemplate<UnitModelController>(
        *_resourceLoader, ResourcePath::Units::GetModelPath(def->ModelFilename));
    const auto& base = LoadHeroTemplate<Game::Unit>(
        *_resourceLoader, ResourcePath::Units::GetBaseTemplatePath(def->BasePrefabName));
    // The cast is unchecked. It relies on Create making the same kind of unit as the base
    // template, which was loaded as a Game::Unit.
    _hero = static_cast<Game::Unit*>(Qel::Unit::Create(
        &base, *def, &model, _playerTeam.Get(), _heroSpawnPoint->Position(), _heroSpawnPoint->Rotation()));
}

void Game::Gameplay::SceneController::OnCreate() {
    SceneControllerBase::OnCreate();
    Container& container = ContainerHolder::Container();
    container.RegisterInstance<UserUnitController>(_userUnitController);
    container.RegisterInstance<ITeamsProvider>(this);
}

// The container is reached globally and is not part of the scene, so the two interfaces behind
// which this object stands are withdrawn as it goes.
void Game::Gameplay::SceneController::OnDestroy() {
    Container& container = ContainerHolder::Container();
    GameContainerExtensions::UnregisterInstance<IHeroProvider>(container, this);
    GameContainerExtensions::UnregisterInstance<ITeamsProvider>(container, this);
}

void Game::Gameplay::SceneController::OnHeroCreated(Game::Unit& hero) {
    hero.Object().SetName(hero.Id() + " [Hero]");
    // By now _hero is set and the object has its name, so a listener that asks the provider gets
    // the same hero.
    GameplayEvents::onHeroSpawned.Raise(hero);
}

std::vector<Team*> Game::Gameplay::SceneController::AllTeams() const {
    std::vector<Team*> teams;
    for (const Ref<Team>& team : _allTeams) {
        // Unset entries are left out, so callers need no null check: three entries with the second
        // unset give two teams.
        if (team)
            teams.push_back(team.Get());
    }
    return teams;
}

Team* Game::Gameplay::SceneController::GetTeamWithName(std::string_view name) const {
    // The name must match exactly; if two teams share it, the earlier one in the list is returned.
    for (Team* team : AllTeams()) {
        if (team->Object().Name() == name)
            return team;
    }
    return nullptr;
}

void Game::Playground::SceneController::OnHeroCreated(Game::Unit& hero) {
    hero.Object().SetName(hero.Id() + "[Hero]");
}
