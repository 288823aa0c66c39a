#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class IUpdateProvider {
public:
    // Raised once a frame.
    Event<> OnUpdate;

protected:
    ~IUpdateProvider() = default;
};

// Lends the frame callback to plain objects, which get none of their own.
class UpdateProvider : public Component, public IUpdateProvider {
    void OnFrame() override { OnUpdate.Raise(); }
};
