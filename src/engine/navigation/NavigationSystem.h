#pragma once

#include "engine/EngineSystem.h"
#include "engine/navigation/Navigation.h"

// Gives each scene its navigation mesh.
class NavigationSystem : public EngineSystem {
public:
    void SceneLoaded() override { Navigation::Rebuild(); }
};
