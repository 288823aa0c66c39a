#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"

// Keeps its object out of release builds.
class DisableIfNotDebug : public Component {
    void OnCreate() override {
        if (!Device::IsDebugBuild())
            Object().SetActive(false);
    }
};
