#pragma once

#include "base/EnumNames.h"
#include "base/Ref.h"

#include <optional>
#include <string>
#include <vector>

class BuildingEntity;
class TowerDefenseContainer;
class TowerEntity;
struct TDWaveDef;
template <class Row>
class DefTable;

// Where a path comes into the picture, as the camera sees the camp from the Holy Tree.
enum class ScreenSide { Top, Left, Right, Bottom };

constexpr auto EnumNames(ScreenSide) {
    using enum ScreenSide;
    return NameTable<ScreenSide>({{Top, "Top"}, {Left, "Left"}, {Right, "Right"}, {Bottom, "Bottom"}});
}

// The camp's paths as a newcomer sees them: by the side that their wisps come in from, and by the towers
// that stand beside them. A plot guards the path that runs nearest to it. It refers to the camp's own lists,
// so it is made for the question at hand and not kept.
class PathGuards {
public:
    PathGuards(const TowerDefenseContainer& camp, const DefTable<TDWaveDef>& waves,
               const std::vector<Ref<BuildingEntity>>& buildings);
    // That of the scene, or nothing while the scene lacks its paths or its buildings.
    static std::optional<PathGuards> OfCamp();

    // The paths of that night's waves, in the order of the waves.
    std::vector<std::string> PathsOf(int level, int subLevel) const;
    // Those of them that no earlier night took. The first night of all opens none: it is where play starts.
    std::vector<std::string> NewPathsOf(int level, int subLevel) const;

    // Empty when the camp has no path.
    std::string PathBeside(const BuildingEntity& plot) const;
    bool HasAnyTower() const;
    bool IsGuarded(const std::string& path) const;
    // A plot beside the path on which no tower stands yet: one that is not locked before one that is, then
    // the nearest to the tree. Null when there is none.
    TowerEntity* FreePlotBeside(const std::string& path) const;

    ScreenSide SideOf(const std::string& path) const;

private:
    std::vector<TowerEntity*> Plots() const;

    const TowerDefenseContainer& _camp;
    const DefTable<TDWaveDef>& _waves;
    const std::vector<Ref<BuildingEntity>>& _buildings;
};
