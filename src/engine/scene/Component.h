#pragma once

#include "base/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

class SceneObject;
struct ComponentType;

// One piece of a scene object's behaviour or data, owned by that object. A subclass overrides the
// callbacks it needs, and lists in a `Fields` table what templates may set and clones must copy.
// An exception that leaves a callback is logged and ends only that callback.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }

    // A disabled component gets no start, step or frame callbacks; its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isLive; }

    // True from the call of Destroy on this component, its object or a parent.
    bool IsBeingDestroyed() const { return _isDoomed || _isObjectDoomed; }

    // Runs the routine up to its first wait. It ends when this component's object is deactivated
    // or destroyed, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineGeneration; }

    // Calls back after some scaled seconds, active or not, unless this component is gone by then.
    RoutineHandle CallLater(double seconds, std::function<void()> callback);

    // Null for a class that was never registered, which therefore cannot be cloned.
    const ComponentType* RegisteredType() const { return _type; }
    // The type and the object's path, for messages.
    std::string Describe() const;

protected:
    // Once, when the object is first active. All fields are set; other components may not be created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first step or frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate. References to what is destroyed along with this component still hold.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // At the end of the frame in which quitting was asked, while all still runs, or at the engine's shutdown.
    virtual void OnApplicationQuit() {}

private:
    friend class RoutineRun;
    friend class SceneGraph;
    friend class SceneObject;

    enum Phase : uint8_t { FixedStepPhase, FramePhase, LateFramePhase, PhaseCount };

    // A component that does not override one of these drops out of that phase at the first call,
    // which is why an override cannot call them.
    virtual void OnFixedStep() { _skipsPhase[FixedStepPhase] = true; }
    virtual void OnFrame() { _skipsPhase[FramePhase] = true; }
    virtual void OnLateFrame() { _skipsPhase[LateFramePhase] = true; }

    // Sends whichever of OnCreate, OnEnable and OnDisable is due. Safe to call at any time.
    void Reconcile();
    void Call(void (Component::*callback)());

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    uint32_t _routineGeneration = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    // The object's own flag, copied here by the object: asked before every callback, it would otherwise
    // fetch the object from far away.
    bool _isObjectDoomed = false;
    bool _isDying = false;
    bool _skipsPhase[PhaseCount] = {};
};
