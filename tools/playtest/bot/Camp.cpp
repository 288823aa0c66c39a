/*
 * Answers the bot's questions about the running game by reading the scene and its services afresh
 * at each call, with nothing kept in between. The open check has to come first, since the other
 * queries use the hero or resolve services without testing for them. The searches for foes share
 * one test of who counts as an enemy and one measure of distance, which ignores height.
 */
#include "playtest/bot/Camp.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "screens/markers/MarkerCanvas.h"
#include "ui/gui/Gui.h"
#include "units/damage/Team.h"
#include "units/hero/FocusModule.h"
#include "units/unit/GameUnit.h"
#include "world/night/HolyTree.h"
#include "world/night/TDLifeCycleService.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

bool IsEnemy(const Qel::Unit& unit) {
    return unit.IsAlive() && Team::IsEnemyWith(Camp::Hero().Team(), unit.Team()) &&
           unit.Team()->GetTeamType() != Team::TeamTypes::Chickens;
}

bool IsMob(const Qel::Unit& unit) {
    return IsEnemy(unit) && unit.Team()->GetTeamType() == Team::TeamTypes::TD_Mobs;
}

// The range shrinks to the distance of the best unit so far, so each later one has to be strictly
// nearer. With units at 7, 3 and 5 metres and a range of 10, the bound goes to 7, then 3, and the
// last is passed over. A unit exactly at the range does not count.
Qel::Unit* Nearest(glm::vec3 point, float range, bool (*accepts)(const Qel::Unit&)) {
    Qel::Unit* nearest = nullptr;
    for (Qel::Unit* unit : Qel::Unit::Instances()) {
        if (const float distance = Camp::Distance(point, unit->Position());
            distance < range && accepts(*unit)) {
            nearest = unit;
            range = distance;
        }
    }
    return nearest;
}

} // namespace

bool Camp::IsOpen() {
    const Game::Unit* hero = FindHero();
    // The order matters: the service is looked up in the container before anything is resolved,
    // and a hero that the player does not control is not enough.
    return hero && hero->IsAlive() && ContainerHolder::Container().IsRegistred<TDLifeCycleService>() &&
           Resolve<UserUnitController>()->Hero() == hero;
}

bool Camp::IsNight() {
    return Resolve<TDLifeCycleService>()->TDPeriod() == TDPeriodType::Night;
}

bool Camp::IsDawn() {
    // Covers both the delay before the end screen of the night and the time that it stays up.
    constexpr float Length =
        TowerDefenseService::LevelEndScreenDelayTime + TowerDefenseService::LevelEndScreenTime;
    return !IsNight() && Resolve<TDLifeCycleService>()->Timer() <= Length;
}

float Camp::SecondsOfDay() {
    return IsNight() ? 0 : Resolve<TDLifeCycleService>()->Timer();
}

Game::Unit& Camp::Hero() {
    return *Ref<Game::Unit>(FindHero());
}

const IFocusable* Camp::Focus() {
    return Resolve<UserUnitController>()->Focus().Target();
}

glm::vec3 Camp::TreePosition() {
    return Resolve<TowerDefenseContainer>()->HolyTree()->WorldPosition();
}

const SceneObject& Camp::Markers() {
    return Ref<MarkerCanvas>(Resolve<Gui>()->Get<MarkerCanvas>())->Object();
}

float Camp::Distance(glm::vec3 from, glm::vec3 to) {
    // Height is dropped, so from (0, 5, 0) to (3, 0, 4) it is 5 metres.
    return glm::length(glm::vec2(to.x - from.x, to.z - from.z));
}

float Camp::DistanceTo(const Component& thing) {
    return Distance(Hero().Position(), thing.Object().Position());
}

std::string Camp::Describe(std::string_view name, const Component& thing) {
    const glm::vec3 position = thing.Object().Position();
    // Positions are rounded to whole metres, which keeps two things of one kind apart in the names
    // of errands. Something that moves gets a new name as it goes.
    return fmt::format("{} at ({:.0f}, {:.0f})", name, position.x, position.z);
}

Qel::Unit* Camp::NearestEnemy(glm::vec3 point, float range) {
    return Nearest(point, range, IsEnemy);
}

Qel::Unit* Camp::NearestMob(glm::vec3 point, float range) {
    return Nearest(point, range, IsMob);
}

int Camp::CountEnemies(glm::vec3 point, float range) {
    return static_cast<int>(std::ranges::count_if(Qel::Unit::Instances(), [&](const Qel::Unit* unit) {
        // The same bound and test as in NearestEnemy, so the count is above zero exactly when that
        // finds someone.
        return Distance(point, unit->Position()) < range && IsEnemy(*unit);
    }));
}

int Camp::CountAllies() {
    return static_cast<int>(std::ranges::count_if(Qel::Unit::Instances(), [](const Qel::Unit* unit) {
        return unit->IsAlive() && unit->Team() && unit->Team()->GetTeamType() == Team::TeamTypes::PlayerUnit;
    }));
}
