#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>

// Owns the objects in play and sends their components the callbacks. It serves the frame loop and
// the template loader; the game uses Scene.h.
class SceneGraph {
public:
    static SceneGraph& Instance();
    ~SceneGraph();

    std::vector<SceneObject*>& Roots() { return _roots; }

    // A copy that is not in the scene and has had no callback.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    // Makes the object the last child of `parent`, or the last root.
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    static void MakePersistent(SceneObject& root) { root._isPersistent = true; }
    // Takes a component off an object that is still being built.
    static void Discard(Component& component);

    const std::string& SceneName() const { return _sceneName; }
    void RequestScene(std::string name) { _requestedScene = std::move(name); }
    std::optional<std::string> TakeRequestedScene() { return std::exchange(_requestedScene, std::nullopt); }
    // Destroys all that is not persistent; the children of `contents` become the new roots.
    void ReplaceScene(std::string name, SceneObject& contents);

    // Sends each component the callbacks that are due, by creation priority.
    static void Reconcile(std::vector<Component*>& components);
    void Enlist(Component& component);
    void ScheduleStart(Component& component) { _unstarted.push_back(&component); }

    void RunStarts();
    void RunFixedStep() { RunPhase(Component::FixedStepPhase, &Component::OnFixedStep); }
    void RunFrame() { RunPhase(Component::FramePhase, &Component::OnFrame); }
    void RunLateFrame() { RunPhase(Component::LateFramePhase, &Component::OnLateFrame); }
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void Kill(std::vector<SceneObject*> objects);
    void Kill(Component& component);
    void KillDoomed();
    // Releases the memory of what has been killed. No plain pointer survives this.
    void Bury();
    // Destroys everything, the persistent objects last.
    void Quit();

private:
    static std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original,
                                                       std::unordered_map<const Tracked*, Tracked*>& clones);
    static void EndLifetimes(SceneObject& object);
    static void Start(Component& component);

    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void Broadcast(const std::function<void(Component&)>& send);
    void KillRoots(bool includePersistent);

    std::string _sceneName;
    std::optional<std::string> _requestedScene;
    std::vector<SceneObject*> _roots;

    std::vector<Component*> _unstarted;
    std::array<std::vector<Component*>, Component::PhaseCount> _phases;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Tracked>> _graveyard;
};
