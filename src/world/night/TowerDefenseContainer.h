#pragma once

#include "engine/scene/Component.h"

#include <vector>

class HolyTree;
class PathHighlighter;
class UnitsSpawner;

// The pieces of the camp scene that a night is played with. It is in the container while it exists.
class TowerDefenseContainer : public Component {
public:
    struct PathData {
        // What a wave's Path names.
        std::string Id;
        Ref<UnitsSpawner> Spawner;
        // In walking order.
        std::vector<Ref<SceneObject>> PathPoints;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("Id", &PathData::Id), field("Spawner", &PathData::Spawner),
                              field("PathPoints", &PathData::PathPoints)};
        }
    };

    const Ref<::HolyTree>& HolyTree() const { return _holyTree; }
    // That of its own object.
    const Ref<::PathHighlighter>& PathHighlighter() const { return _pathHighlighter; }
    const std::vector<PathData>& PathDatas() const { return _pathes; }
    // Null when there is none of that id.
    const PathData* FindPath(std::string_view id) const;

    const std::string& EventStartSound() const { return _eventStartSound; }
    const std::string& EventWinSound() const { return _eventWinSound; }
    const std::string& EventFailSound() const { return _eventFailSound; }

    static constexpr auto Fields(auto field) {
        using S = TowerDefenseContainer;
        return std::tuple{field("_HolyTree", &S::_holyTree), field("_Pathes", &S::_pathes),
                          field("_EventStartSound", &S::_eventStartSound),
                          field("_EventWinSound", &S::_eventWinSound),
                          field("_EventFailSound", &S::_eventFailSound)};
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<::HolyTree> _holyTree;
    Ref<::PathHighlighter> _pathHighlighter;
    std::vector<PathData> _pathes;
    std::string _eventStartSound;
    std::string _eventWinSound;
    std::string _eventFailSound;
};
