#pragma once

#include "engine/scene/SceneObject.h"

// For an object whose components must be created with the scene, but which starts out hidden.
class DeactivateSceneObjectOnStart : public Component {
    void OnStart() override { Object().SetActive(false); }
};

// Marks the object that shows the game's version.
class VersionVisualizer : public Component {};
