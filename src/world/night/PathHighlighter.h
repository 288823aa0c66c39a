#pragma once

#include "engine/scene/SceneObject.h"

// A glowing marker that travels along a path and then removes itself. A guide point walks the path
// at an even pace, and the marker trails it smoothly.
class PathHighlighterEffect : public Component {
public:
    void SetPath(std::vector<Ref<SceneObject>> points);

    static constexpr auto Fields(auto field) {
        using S = PathHighlighterEffect;
        return std::tuple{field("_speed", &S::_speed), field("_targetDistance", &S::_targetDistance),
                          field("_smoothTime", &S::_smoothTime)};
    }

private:
    void OnFrame() override;

    bool IsFinished() const { return _pointIndex >= _points.size(); }
    glm::vec3 NextTarget();

    float _speed = 1;
    // How near a point counts as reached.
    float _targetDistance = 1;
    float _smoothTime = 0.4f;

    std::vector<Ref<SceneObject>> _points;
    size_t _pointIndex = 0;
    glm::vec3 _targetPosition{0};
    glm::vec3 _velocity{0};
    bool _readyForDestroy = false;
};

// A marker that circles above a spawner.
class SpawnerHighlightEffect : public Component {
public:
    void SetSpawnerPosition(glm::vec3 point) { _spawnerPosition = point; }

    static constexpr auto Fields(auto field) {
        using S = SpawnerHighlightEffect;
        return std::tuple{field("_radius", &S::_radius), field("_speed", &S::_speed)};
    }

private:
    void OnFrame() override;

    float _radius = 5;
    // Radians a second.
    float _speed = 0;
    glm::vec3 _spawnerPosition{0};
};

// Shows where the enemies will come from, by sending markers down their paths again and again.
class PathHighlighter : public Component {
public:
    // Adds one path, whose first point is its spawner.
    void Activate(std::vector<Ref<SceneObject>> points);
    // Markers that are on their way finish it.
    void DeActivate();

    static constexpr auto Fields(auto field) {
        using S = PathHighlighter;
        return std::tuple{field("_highlighterTemplate", &S::_highlighterTemplate),
                          field("_spawnPeriod", &S::_spawnPeriod),
                          field("_spawnerEffectTemplate", &S::_spawnerEffectTemplate)};
    }

private:
    Routine Emit(std::vector<Ref<SceneObject>> points);

    Ref<PathHighlighterEffect> _highlighterTemplate;
    float _spawnPeriod = 5;
    Ref<SpawnerHighlightEffect> _spawnerEffectTemplate;
    std::vector<Ref<SpawnerHighlightEffect>> _allSpawnerEffects;
};
