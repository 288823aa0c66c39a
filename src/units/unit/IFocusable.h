#pragma once

#include <glm/glm.hpp>

class SceneObject;

// Whatever the hero's automatic targeting can settle on.
class IFocusable {
public:
    virtual ~IFocusable() = default;

    virtual SceneObject& GetSceneObject() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual glm::vec3 WorldPosition() const = 0;

    // The ring that is drawn on the ground under the focus.
    virtual glm::vec3 CircleWidgetPosition() const = 0;
    virtual float CircleWidgetRadius() const = 0;
};
