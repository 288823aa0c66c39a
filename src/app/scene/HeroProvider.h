#pragma once

#include "base/Event.h"

#include <string_view>
#include <vector>

class Team;
namespace Game {
class Unit;
}

// Implemented by the scene controller, which registers itself under both when it is created.

class IHeroProvider {
public:
    // Null until the controller has started.
    virtual Game::Unit* Hero() const = 0;

protected:
    ~IHeroProvider() = default;
};

class ITeamsProvider {
public:
    virtual Team* PlayerTeam() const = 0;
    virtual std::vector<Team*> AllTeams() const = 0;
    // The first team whose object has exactly this name, or null.
    virtual Team* GetTeamWithName(std::string_view name) const = 0;

protected:
    ~ITeamsProvider() = default;
};

// The provider's hero. Null also in a scene that has no provider.
Game::Unit* FindHero();

namespace GameplayEvents {
inline GlobalEvent<Game::Unit&> onHeroSpawned;
}
