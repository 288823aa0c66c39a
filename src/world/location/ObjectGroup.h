#pragma once

#include "engine/scene/Component.h"

#include <vector>

// The objects of one draw of an ObjectsRandomSpawner, which are this object's children.
class ObjectGroup final : public Component {
public:
    const std::vector<Ref<SceneObject>>& Entities() const { return _entities; }
    void AddEntity(SceneObject& entity);
    // Destroys every child at once.
    void Clear();

    float Radius = 0;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Entities", &ObjectGroup::_entities), field("Radius", &ObjectGroup::Radius)};
    }

private:
    std::vector<Ref<SceneObject>> _entities;
};
