#pragma once

#include "app/scene/HeroProvider.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class Definitions;
class Gui;
class IResourceLoaderService;
class SimpleFollowCamera;
class UserUnitController;

// Brings the hero into a scene: spawns him when it starts, and hands him to the camera and the player.
class SceneControllerBase : public Component, public IHeroProvider {
public:
    Game::Unit* Hero() const override { return _hero.Get(); }
    const std::string& HeroId() const { return _heroId; }

    static constexpr auto Fields(auto field) {
        using S = SceneControllerBase;
        return std::tuple{field("cameraFollower", &S::_cameraFollower),
                          field("userUnitController", &S::_userUnitController),
                          field("heroSpawnPoint", &S::_heroSpawnPoint), field("heroId", &S::_heroId),
                          field("playerTeam", &S::_playerTeam)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = SceneControllerBase;
        return std::tuple{field("ResourceLoader", &S::_resourceLoader),
                          field("Definitions", &S::_definitions), field("GUI", &S::_gui)};
    }

protected:
    void OnCreate() override;
    // Before the camera and the controls have him.
    virtual void OnHeroCreated(Game::Unit& hero) = 0;

    Ref<UserUnitController> _userUnitController;
    Ref<Team> _playerTeam;

private:
    void OnStart() override;
    // Throws when his definition or one of his templates is missing.
    void CreateHero();

    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    std::shared_ptr<Definitions> _definitions;
    Ref<Gui> _gui;

    Ref<SimpleFollowCamera> _cameraFollower;
    Ref<SceneObject> _heroSpawnPoint;
    std::string _heroId;
    Ref<Game::Unit> _hero;
};

namespace Game::Gameplay {

// The camp's controller, which also knows its teams and announces the hero.
class SceneController final : public SceneControllerBase, public ITeamsProvider {
public:
    Team* PlayerTeam() const override { return _playerTeam.Get(); }
    std::vector<Team*> AllTeams() const override;
    Team* GetTeamWithName(std::string_view name) const override;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(SceneControllerBase::Fields(field),
                              std::tuple{field("allTeams", &SceneController::_allTeams)});
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHeroCreated(Game::Unit& hero) override;

    std::vector<Ref<Team>> _allTeams;
};

} // namespace Game::Gameplay

namespace Game::Playground {

// For a test scene, where nobody waits for the hero.
class SceneController final : public SceneControllerBase {
    void OnHeroCreated(Game::Unit& hero) override;
};

} // namespace Game::Playground
