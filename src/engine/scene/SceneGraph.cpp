/*
 * Holds the tree of live objects, sends their components the callbacks and takes them apart again.
 * Enlisted components are walked once per phase, each being started before its first phase
 * callback. Destruction has three stages: Doom marks and lists, Kill sends the last callbacks and
 * moves the remains to the graveyard, and Bury frees them. Bury also erases from the start and
 * phase lists, so it must not be called while one of them is being walked.
 */
#include "engine/scene/SceneGraph.h"

#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

Global<SceneGraph> instance;

CreationPriority PriorityOf(const Component* component) {
    return component->RegisteredType() ? component->RegisteredType()->Priority : CreationPriority::Normal;
}

} // namespace

SceneGraph& SceneGraph::Instance() {
    return *instance;
}

SceneGraph::~SceneGraph() {
    // Only frees memory, through the graveyard's unique pointers; the callbacks of destruction are
    // sent by Quit.
    for (SceneObject* root : _roots)
        _graveyard.emplace_back(root);
}

// Works in two passes. The map from originals to copies is complete before the first field is
// copied, so a reference to an object later in the tree can be redirected as well.
std::unique_ptr<SceneObject> SceneGraph::Clone(const SceneObject& original) {
    CloneMap clones;
    std::unique_ptr<SceneObject> copy = CloneStructure(original, clones);
    for (const Component* component : original.ComponentsInChildren(Search::IncludeInactive))
        component->_type->CopyFields(*component, static_cast<Component&>(*clones.at(component)), clones);
    return copy;
}

std::unique_ptr<SceneObject> SceneGraph::CloneStructure(const SceneObject& original, CloneMap& clones) {
    auto copy = std::make_unique<SceneObject>(original._name);
    clones.emplace(&original, copy.get());
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_isActive = original._isActive;
    copy->SetLocalPose(original._localPosition, original._localRotation, original._localScale);

    for (const Component* component : original._components) {
        if (!component->_type)
            throw std::logic_error("Cannot copy the unregistered " + component->Describe());
        std::unique_ptr<Component> twin = component->_type->Create();
        twin->_type = component->_type;
        // Type and enabled state have to be set before AddComponent, which looks up a missing type
        // and reconciles the component.
        twin->_isEnabled = component->_isEnabled;
        clones.emplace(component, &copy->AddComponent(std::move(twin)));
    }
    // The released child belongs to the copy from here on, so if a later child throws, the copy's
    // destructor frees the earlier ones.
    for (const SceneObject* child : original._children)
        copy->_children.emplace_back(CloneStructure(*child, clones).release())->_parent = copy.get();
    return copy;
}

SceneObject& SceneGraph::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& attached = *(parent ? parent->_children : _roots).emplace_back(object.release());
    attached._parent = parent;
    // Must precede Refresh: a root has no parent to inherit from, so this flag decides whether it
    // can become active and its components get their callbacks.
    attached._isInScene = true;
    if (parent)
        parent->MarkReshaped();
    attached.MarkMoved();
    attached.Refresh();
    return attached;
}

// Frees the component at once, without OnDestroy and without the purge of the phase lists in Bury,
// so it suits only components that were never enlisted.
void SceneGraph::Discard(Component& component) {
    component._object->MarkReshaped();
    std::erase(component._object->_components, &component);
    const std::unique_ptr<Component> discarded(&component);
}

void SceneGraph::ReplaceScene(std::string name, SceneObject& contents) {
    KillRoots(false);
    Bury();
    _sceneName = std::move(name);

    // Gathered from all roots before anything is sent, so creation priority orders the whole scene
    // and not each root by itself.
    std::vector<Component*> created;
    // Emptying the list takes ownership away from `contents`, whose destructor would otherwise
    // delete the new roots.
    for (SceneObject* root : std::exchange(contents._children, {})) {
        _roots.push_back(root);
        root->_parent = nullptr;
        root->_isInScene = true;
        root->MarkMoved();
        root->Inherit(created);
    }
    Reconcile(created);
}

void SceneGraph::Reconcile(std::vector<Component*>& components) {
    // The sort is stable, so components of equal priority keep the order of the tree walk, parents
    // before children.
    std::ranges::stable_sort(components, {}, PriorityOf);
    for (Component* component : components)
        component->Reconcile();
}

void SceneGraph::Enlist(Component& component) {
    for (std::vector<Component*>& phase : _phases)
        phase.push_back(&component);
}

void SceneGraph::RunStarts() {
    // A callback may add to any of these lists, so they are walked by index.
    for (size_t i = 0; i < _unstarted.size(); ++i)
        Start(*_unstarted[i]);
    _unstarted.clear();
}

// Reached from both the start list and the phase walk, so the flag is set before the call to keep
// OnStart from running twice. A component that is not live now stays unstarted, and a later phase
// tries again.
void SceneGraph::Start(Component& component) {
    if (component._isStarted || !component._isLive || component.IsBeingDestroyed())
        return;
    component._isStarted = true;
    component.Call(&Component::OnStart);
}

// Compacts the list while walking it. If the second of three components skips the phase, the third
// moves to index 1 and the list is cut to 2. `kept` never passes `i`, so no unread entry is
// overwritten, and components enlisted by a callback are still reached in this pass.
void SceneGraph::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    RunStarts();
    std::vector<Component*>& components = _phases[phase];
    size_t kept = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        // An earlier callback of this pass may have created the component, after the starts above
        // had run.
        Start(*component);
        if (component->_isLive && !component->IsBeingDestroyed())
            component->Call(callback);
        if (!component->_skipsPhase[phase])
            components[kept++] = component;
    }
    components.resize(kept);
    RunStarts();
}

void SceneGraph::SendPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& send) {
    for (Component* component : Scene::AllComponents()) {
        // The list was made before the first call, and a receiver may have killed components
        // further on. Their memory lasts until Bury, so the flag can still be read.
        if (!component->_isCreated || component->_isDying)
            continue;
        try {
            send(*component);
        } catch (...) {
            Log::CurrentException(component->Describe());
        }
    }
}

void SceneGraph::Doom(SceneObject& object) {
    if (!object._isInScene)
        throw std::logic_error("The template " + object.Path() + " cannot be destroyed");
    if (std::exchange(object._isDoomed, true))
        return;
    _doomedObjects.emplace_back(&object);
    // Marks all components below as belonging to a doomed object at once, although the object
    // stays active until it is killed.
    object.Refresh();
}

void SceneGraph::Doom(Component& component) {
    if (!std::exchange(component._isDoomed, true))
        _doomedComponents.emplace_back(&component);
}

// Handles the objects as one batch: all are disabled before the first OnDestroy is sent. Templates
// and objects already dying are left out, which also ends recursion from a callback.
void SceneGraph::Kill(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](SceneObject* object) { return !object->_isInScene || object->_isDying; });

    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        // A dying object counts as inactive in Inherit, so its active components land in the list
        // and are reconciled below.
        object->_isDoomed = object->_isDying = true;
        object->Inherit(components);
    }
    for (Component* component : components)
        component->Reconcile();

    // Gathered afresh: the inactive ones belong to it too, and OnDisable may have moved a child to safety.
    components.clear();
    for (const SceneObject* object : objects)
        object->CollectComponents(Search::IncludeInactive, components);
    // The mark is set before the call, so a nested Kill cannot send OnDestroy twice. A component
    // that was never created is marked but gets no callback.
    for (Component* component : components) {
        if (component->IsBeingDestroyed() && !std::exchange(component->_isDying, true) &&
            component->_isCreated)
            component->Call(&Component::OnDestroy);
    }

    // Lifetimes end after the batch's last OnDestroy, so these callbacks can still follow
    // references to one another.
    for (SceneObject* object : objects) {
        EndLifetimes(*object);
        if (object->_parent)
            object->_parent->MarkReshaped();
        std::erase(*object->Siblings(), object);
        _graveyard.emplace_back(object);
    }
}

void SceneGraph::Kill(Component& component) {
    // Set before OnDisable can run, so a callback that kills the same component again returns
    // here.
    if (std::exchange(component._isDying, true))
        return;
    component._isDoomed = true;
    component.Reconcile();
    if (component._isCreated)
        component.Call(&Component::OnDestroy);
    component.EndLifetime();
    component._object->MarkReshaped();
    std::erase(component._object->_components, &component);
    _graveyard.emplace_back(&component);
}

// Marks the child objects too. Kill marks only the topmost, which leaves the children free to be
// moved away during OnDisable.
void SceneGraph::EndLifetimes(SceneObject& object) {
    object._isDying = true;
    object.EndLifetime();
    for (Component* component : object._components) {
        component->_isDying = true;
        component->EndLifetime();
    }
    for (SceneObject* child : object._children)
        EndLifetimes(*child);
}

void SceneGraph::KillDoomed() {
    // Callbacks may doom more, so this repeats until both lists stay empty. Each list is taken out
    // before it is walked, and a reference to something already killed along with its parent is
    // false and skipped.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                Kill(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object)
                Kill({object.Get()});
        }
    }
}

void SceneGraph::KillRoots(bool includePersistent) {
    // What is destroyed may leave something behind, such as an effect; that goes in the next round.
    while (true) {
        std::vector<SceneObject*> victims = _roots;
        std::erase_if(victims,
                      [=](const SceneObject* root) { return root->_isPersistent && !includePersistent; });
        if (victims.empty())
            return;
        Kill(std::move(victims));
    }
}

void SceneGraph::Bury() {
    if (_graveyard.empty())
        return;
    const auto isDead = [](const Component* component) { return component->_isDying; };
    // The flags lie in the components themselves, so the lists have to be purged before the memory
    // is released.
    std::erase_if(_unstarted, isDead);
    for (std::vector<Component*>& phase : _phases)
        std::erase_if(phase, isDead);
    std::exchange(_graveyard, {}).clear();
}

void SceneGraph::Quit() {
    KillRoots(false);
    KillRoots(true);
    Bury();
}
