#pragma once

#include "engine/EngineSystem.h"

// Moves the bodies and works the triggers in each fixed step.
class PhysicsSystem : public EngineSystem {
public:
    void FixedStep() override;
};
