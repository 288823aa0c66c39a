#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

// Raises each callback that it gets as an event, for services and other plain objects. It lives as
// long as the game, so they also start their routines on it, and those outlast scene loads.
class EngineEventsProvider : public Component {
public:
    Event<bool> OnApplicationPaused;
    Event<bool> OnApplicationFocused;

    Event<> OnCreated;
    Event<> OnActivatedEvent;
    Event<> OnStartEvent;
    Event<> OnUpdate;
    Event<> OnFixedStepEvent;
    Event<> OnLateFrameEvent;
    Event<> OnDeactivatedEvent;
    Event<> OnDestructionEvent;
    // For an editor's debug shapes; the game itself never raises it.
    Event<> OnDebugDraw;

private:
    void OnCreate() override;
    void OnEnable() override { OnActivatedEvent.Raise(); }
    void OnStart() override { OnStartEvent.Raise(); }
    void OnFrame() override { OnUpdate.Raise(); }
    void OnFixedStep() override { OnFixedStepEvent.Raise(); }
    void OnLateFrame() override { OnLateFrameEvent.Raise(); }
    void OnDisable() override { OnDeactivatedEvent.Raise(); }
    void OnDestroy() override { OnDestructionEvent.Raise(); }
    void OnApplicationPause(bool paused) override { OnApplicationPaused.Raise(paused); }
    void OnApplicationFocus(bool focused) override { OnApplicationFocused.Raise(focused); }
};
