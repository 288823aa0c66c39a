/*
 * Answers focus queries from the scene object itself: both positions are read from it on each
 * call, so the circle stays with the object if that moves, and only the circle's radius is set as
 * a field.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "units/unit/IFocusable.h"

// A fixed place in the camp that the hero can always focus on.
class FocusableSpot : public Component, public IFocusable {
public:
    SceneObject& GetSceneObject() const override { return Object(); }
    bool IsAvailable() const override { return true; }
    glm::vec3 WorldPosition() const override { return Object().Position(); }
    glm::vec3 CircleWidgetPosition() const override { return Object().Position(); }
    float CircleWidgetRadius() const override { return _selectionRadius; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("SelectionRadius", &FocusableSpot::_selectionRadius)};
    }

private:
    float _selectionRadius = 3;
};
