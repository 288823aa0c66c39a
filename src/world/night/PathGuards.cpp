/*
 * Answers questions about the camp's paths by going through its waves, path points and buildings
 * afresh, with no stored results. PathsOf() reads the wave table, and NewPathsOf() strikes out the
 * paths of earlier nights. PathBeside() ties a plot to a single path; IsGuarded() and
 * FreePlotBeside() apply that tie to the towers that Plots() picks from the buildings. SideOf()
 * turns the direction of a spawner into a side of the screen.
 */
#include "world/night/PathGuards.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/render/Camera.h"
#include "world/buildings/BuildingsService.h"
#include "world/buildings/TowerEntity.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/spawning/UnitsSpawner.h"

#include <algorithm>
#include <limits>

namespace {

// Orders nights by level first and sub-level second: against night 2/1, a wave of 1/3 is earlier
// and one of 2/1 is not.
bool IsEarlier(const TDWaveDef& wave, int level, int subLevel) {
    return wave.Level < level || (wave.Level == level && wave.SubLevel < subLevel);
}

glm::vec2 Flat(glm::vec3 vector) {
    return Normalized(glm::vec2(vector.x, vector.z));
}

} // namespace

PathGuards::PathGuards(const TowerDefenseContainer& camp, const DefTable<TDWaveDef>& waves,
                       const std::vector<Ref<BuildingEntity>>& buildings)
    : _camp(camp), _waves(waves), _buildings(buildings) {}

std::optional<PathGuards> PathGuards::OfCamp() {
    const auto camp = Resolve<TowerDefenseContainer>();
    const auto buildings = Resolve<BuildingsService>();
    const auto definitions = Resolve<Definitions>();
    if (!camp || !buildings || !definitions)
        return std::nullopt;
    return PathGuards(*camp, definitions->TDWaveDefs, buildings->BuildingsList());
}

std::vector<std::string> PathGuards::PathsOf(int level, int subLevel) const {
    std::vector<std::string> paths;
    for (const TDWaveDef& wave : _waves) {
        if (wave.Level == level && wave.SubLevel == subLevel && std::ranges::count(paths, wave.Path) == 0)
            paths.push_back(wave.Path);
    }
    return paths;
}

std::vector<std::string> PathGuards::NewPathsOf(int level, int subLevel) const {
    const auto isEarlier = [&](const TDWaveDef& wave) { return IsEarlier(wave, level, subLevel); };
    // Without this check every path of the first night would count as new.
    if (std::ranges::none_of(_waves, isEarlier))
        return {};
    std::vector<std::string> paths = PathsOf(level, subLevel);
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::any_of(
            _waves, [&](const TDWaveDef& wave) { return isEarlier(wave) && wave.Path == path; });
    });
    return paths;
}

std::string PathGuards::PathBeside(const BuildingEntity& plot) const {
    std::string nearest;
    float least = std::numeric_limits<float>::max();
    for (const TowerDefenseContainer::PathData& path : _camp.PathDatas()) {
        for (const Ref<SceneObject>& point : path.PathPoints) {
            // The distance is measured to the path's points, not to the stretches between them; on
            // a tie the path listed first wins.
            const float distance = glm::distance(point->Position(), plot.WorldPosition());
            if (distance < least) {
                least = distance;
                nearest = path.Id;
            }
        }
    }
    return nearest;
}

bool PathGuards::HasAnyTower() const {
    return std::ranges::any_of(Plots(), &TowerEntity::Built);
}

bool PathGuards::IsGuarded(const std::string& path) const {
    return std::ranges::any_of(
        Plots(), [&](const TowerEntity* plot) { return plot->Built() && PathBeside(*plot) == path; });
}

TowerEntity* PathGuards::FreePlotBeside(const std::string& path) const {
    std::vector<TowerEntity*> free = Plots();
    std::erase_if(free, [&](const TowerEntity* plot) { return plot->Built() || PathBeside(*plot) != path; });
    const glm::vec3 tree = _camp.HolyTree()->Object().Position();
    // False sorts before true, so an unlocked plot 30 away comes before a locked one 5 away;
    // distance decides only between plots with the same lock state.
    std::ranges::stable_sort(free, {}, [&](const TowerEntity* plot) {
        return std::pair(plot->BuildingIsLocked(), glm::distance(plot->WorldPosition(), tree));
    });
    return free.empty() ? nullptr : free.front();
}

ScreenSide PathGuards::SideOf(const std::string& path) const {
    const TowerDefenseContainer::PathData* data = _camp.FindPath(path);
    if (!data || !data->Spawner)
        return ScreenSide::Top;
    // This direction and the camera's axes are all flattened to the ground and normalized, so the
    // camera's tilt does not shrink the forward part against the sideways part.
    const glm::vec2 way = Flat(data->Spawner->Object().Position() - _camp.HolyTree()->Object().Position());
    const Camera* camera = Camera::Main();
    const glm::vec2 right = camera ? Flat(camera->Object().Right()) : glm::vec2(1, 0);
    const glm::vec2 ahead = camera ? Flat(camera->Object().Forward()) : glm::vec2(0, 1);
    const float across = glm::dot(way, right);
    const float up = glm::dot(way, ahead);
    // The larger part picks the side, and a tie goes to top or bottom. With up at 0.6 and across
    // at -0.8 the answer is Left.
    if (std::abs(up) >= std::abs(across))
        return up >= 0 ? ScreenSide::Top : ScreenSide::Bottom;
    return across >= 0 ? ScreenSide::Right : ScreenSide::Left;
}

std::vector<TowerEntity*> PathGuards::Plots() const {
    std::vector<TowerEntity*> plots;
    for (const Ref<BuildingEntity>& building : _buildings) {
        // The cast gives null for a building that is not a tower, and for a null pointer, so both
        // drop out here.
        if (auto* tower = dynamic_cast<TowerEntity*>(building.Get()))
            plots.push_back(tower);
    }
    return plots;
}
