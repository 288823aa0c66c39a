/*
 * Keeps the tree of objects, their transforms and the states that pass from parent to child. World
 * transforms are worked out from the local pose and the parent, while activity, doom and scene
 * membership are pushed down by Inherit. A change of parent or of activity ends in Refresh, which
 * updates the whole subtree before any component hears of it. Stamps count changes, so that a
 * stored value can be compared with the current one. Children and components are held as plain
 * pointers, but the object owns them.
 */
#include "engine/scene/SceneObject.h"

#include "base/Global.h"
#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/IHierarchyListener.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Shared by all objects; rises with each SetLayer and each change of parent.
Global<uint32_t> layersStamp;

// Splits the first name off a path.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // "Arm/Hand" gives "Arm" and leaves "Hand". The last name has no slash after it, so the
    // minimum keeps the removal within the string.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

void TellChildrenMoved(const SceneObject* parent) {
    if (auto* listener = parent ? parent->GetComponent<IHierarchyListener>() : nullptr)
        listener->OnChildrenMoved();
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go before components, the last first. Each is out of its list by the time its
    // destructor runs, at the end of the round.
    while (!_children.empty()) {
        const std::unique_ptr<SceneObject> child(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> component(_components.back());
        _components.pop_back();
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::out_of_range(fmt::format("{} has no layer {}", Path(), layer));
    _layer = static_cast<uint8_t>(layer);
    ++*layersStamp;
}

void SceneObject::SetLayerRecursively(int layer) {
    // Comes first so that an invalid layer throws before any object has changed.
    SetLayer(layer);
    for (SceneObject* child : _children)
        child->SetLayerRecursively(layer);
}

uint32_t SceneObject::LayersStamp() {
    return *layersStamp;
}

void SceneObject::SetActive(bool active) {
    if (_isActive == active)
        return;
    _isActive = active;
    // Under an inactive parent only the flag changes: the effective state stays false, so no
    // component is affected.
    Refresh();
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // A dying object stays where it is, because Kill still has to take it out of its siblings.
    if (parent == _parent || _isDying)
        return;
    // A cycle would leave the walks up to the root without an end.
    if (parent && parent->IsSelfOrChildOf(*this))
        throw std::logic_error(Path() + " cannot be put inside itself");
    // No sibling list means the root of a template, which cannot move. Otherwise both sides must
    // be in the scene or both in templates, and only an object in the scene can become a root.
    if (!Siblings() || (parent ? parent->_isInScene != _isInScene : !_isInScene))
        throw std::logic_error(Path() + " cannot be moved into or out of a template");

    const WorldTransform before = World();
    ++*layersStamp;
    // Read while still under the old parent, so an object taken out of a persistent tree stays
    // persistent as a root.
    _isPersistent = Root()._isPersistent;
    // Stamps the old ancestors; the new ones need a second call once the parent has changed.
    if (_parent)
        _parent->MarkReshaped();
    // Siblings follows the current parent, so the erase must come before the exchange and the
    // insertion after it.
    std::erase(*Siblings(), this);
    TellChildrenMoved(std::exchange(_parent, parent));
    Siblings()->push_back(this);
    if (_parent)
        _parent->MarkReshaped();
    MarkMoved();

    if (keep == Keep::World) {
        SetPosition(before.Matrix[3]);
        SetRotation(before.Rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? DivideOrZero(before.Scale, parent->WorldScale()) : before.Scale);
    }
    if (auto* listener = GetComponent<IHierarchyListener>())
        listener->OnParentChanged(keep);
    TellChildrenMoved(parent);
    // Comes last, so that callbacks for a change of activity find the pose settled and the
    // listeners told.
    Refresh();
}

SceneObject& SceneObject::AddChild(std::string name) {
    return SceneGraph::Instance().Attach(std::make_unique<SceneObject>(std::move(name)), this);
}

bool SceneObject::IsSelfOrChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsSelfOrChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>* siblings = Siblings();
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Values
    // outside the list go to its nearest end.
    if (siblings && std::erase(*siblings, this))
        siblings->insert(siblings->begin() + std::clamp<int>(index, 0, siblings->size()), this);
    TellChildrenMoved(_parent);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    // TakeName also shortens `path` to what follows. Only the first child of that name is tried,
    // even if a namesake holds the rest of the path.
    const auto child = std::ranges::find(_children, TakeName(path), &SceneObject::_name);
    if (child == _children.end())
        return nullptr;
    return path.empty() ? *child : (*child)->FindChild(path);
}

// Searches breadth first, so the match nearest to this object wins. The rest of the path is then
// sought at any depth below that match, with no return to other candidates.
SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    const std::string_view name = TakeName(path);
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == name)
            return path.empty() ? object : object->FindDescendant(path);
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

void SceneObject::SetPosition(glm::vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(glm::quat rotation) {
    // Normalizing keeps rounding errors from building up; the conjugate stands for the inverse
    // only at unit length.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

// Undoes the transforms from the root inward, each in the order position, rotation, scale. With a
// local position of 1, a scale of 2 and no turn or parent, a world coordinate of 5 becomes (5 - 1)
// / 2 = 2.
glm::vec3 SceneObject::InverseTransformPoint(glm::vec3 world) const {
    const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    // A component added to a doomed object has to know this before Reconcile decides on its
    // callbacks.
    component->_isObjectDoomed = _isDoomedInHierarchy;
    if (!component->_type)
        component->_type = FindComponentType(typeid(*component));
    Component& added = *_components.emplace_back(component.release());
    MarkReshaped();
    added.Reconcile();
    return added;
}

std::vector<Component*> SceneObject::ComponentsInChildren(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

bool SceneObject::CallMethod(std::string_view name, const MethodArgument& argument) {
    bool called = false;
    // Walks a copy, since a called method may add or remove components. A method that throws is
    // logged and still counts as called.
    for (Component* component : std::vector(_components)) {
        if (!component->_type || !component->_type->HasMethod(name))
            continue;
        called = true;
        try {
            component->_type->CallMethod(*component, name, argument);
        } catch (...) {
            Log::CurrentException(component->Describe());
        }
    }
    return called;
}

bool SceneObject::HasMethod(std::string_view name) const {
    return std::ranges::any_of(_components, [&](const Component* component) {
        return component->_type && component->_type->HasMethod(name);
    });
}

void SceneObject::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // Scaling the columns of the rotation applies the scale first, then the turn, and the position
    // last.
    _world.Matrix = {glm::vec4(turn[0] * _localScale.x, 0), glm::vec4(turn[1] * _localScale.y, 0),
                     glm::vec4(turn[2] * _localScale.z, 0), glm::vec4(_localPosition, 1)};
    _world.Rotation = _localRotation;
    _world.Scale = _localScale;
    if (_parent) {
        const WorldTransform& parent = _parent->World();
        _world.Matrix = parent.Matrix * _world.Matrix;
        _world.Rotation = parent.Rotation * _world.Rotation;
        // Multiplied axis by axis, so the skew of a turned child under an unevenly scaled parent
        // shows only in the matrix.
        _world.Scale *= parent.Scale;
        // Read after World() has brought the parent up to date; a different stamp later means that
        // this result rests on an old parent transform.
        _parentWorldStamp = _parent->_worldStamp;
    }
    ++_worldStamp;
    _isWorldStale = false;
}

glm::vec3 SceneObject::PositionFromParent() const {
    if (!_parent)
        return _localPosition;
    // The last column of the product in RefreshWorld, term by term in the same order.
    const glm::mat4& parent = _parent->WorldMatrix();
    return glm::vec3(parent[0]) * _localPosition.x + glm::vec3(parent[1]) * _localPosition.y +
           glm::vec3(parent[2]) * _localPosition.z + glm::vec3(parent[3]);
}

void SceneObject::MarkReshaped() {
    // The contents of every ancestor include this object, so the stamps rise all the way to the
    // root.
    for (SceneObject* object = this; object; object = object->_parent)
        ++object->_contentsStamp;
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (_parent)
        return &_parent->_children;
    // The root of a template has neither a parent nor a place among the roots, so callers must
    // expect null.
    return _isInScene ? &SceneGraph::Instance().Roots() : nullptr;
}

// Looks at the object's own components first, then depth first through the children. Activity is
// checked only for children, so an inactive starting object is still searched.
Component* SceneObject::FindComponent(bool (*matches)(Component*), Search search) const {
    if (const auto own = std::ranges::find_if(_components, matches); own != _components.end())
        return *own;
    for (const SceneObject* child : _children) {
        if (!child->_isActive && search == Search::ActiveOnly)
            continue;
        if (Component* found = child->FindComponent(matches, search))
            return found;
    }
    return nullptr;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    found.insert(found.end(), _components.begin(), _components.end());
    for (const SceneObject* child : _children) {
        if (child->_isActive || search == Search::IncludeInactive)
            child->CollectComponents(search, found);
    }
}

// Works from the top down, as each object reads the finished state of its parent. It sends no
// enable or disable callbacks itself but lists the components whose effective activity changed.
void SceneObject::Inherit(std::vector<Component*>& affected) {
    if (_parent)
        _isInScene = _parent->_isInScene;
    _isDoomedInHierarchy = _isDoomed || (_parent && _parent->_isDoomedInHierarchy);
    for (Component* component : _components)
        component->_isObjectDoomed = _isDoomedInHierarchy;

    // The root of a template is not in the scene, so it and everything below it count as inactive.
    const bool active = _isActive && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _isInScene);
    if (std::exchange(_isActiveInHierarchy, active) != active) {
        for (Component* component : _components) {
            component->StopAllRoutines();
            affected.push_back(component);
        }
    }
    // Goes on even where activity has not changed, since doom and scene membership may have.
    for (SceneObject* child : _children)
        child->Inherit(affected);
}

void SceneObject::Refresh() {
    std::vector<Component*> affected;
    Inherit(affected);
    // Comes after the walk, so that callbacks, which may change the tree, do not disturb it.
    SceneGraph::Reconcile(affected);
}
