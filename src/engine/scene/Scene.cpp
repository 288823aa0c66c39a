/*
 * Offers the scene to game code as functions over the one SceneGraph. Searches walk the tree from
 * the roots and gather what they find into new lists, which do not change with the scene.
 * Instantiate clones outside the scene, sets the pose there and only then attaches the copy, so
 * that its callbacks find it in place. Destruction is either listed for later or carried out
 * before the call returns.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"

namespace {

void CollectObjects(const std::vector<SceneObject*>& objects, Search search,
                    std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        // Skips the whole subtree, since children are reached only through their parent.
        if (!object->IsActive() && search == Search::ActiveOnly)
            continue;
        found.push_back(object);
        CollectObjects(object->Children(), search, found);
    }
}

// Taking the object as the first parameter selects the promise constructor that ties the routine
// to its lifetime. If the object is gone before the delay ends, the run is over and the reference
// is not used again.
Routine DestroyLater(SceneObject& owner, double delay) {
    co_await Seconds(delay);
    Destroy(owner);
}

// Gives a root that is about to get this parent the local values that put it at a place in the world.
void PlaceInWorld(SceneObject& object, const SceneObject* parent, glm::vec3 position, glm::quat rotation) {
    object.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Takes the parent's turn off the front: under a parent turned by 90 degrees, a world turn of
    // 90 about the same axis leaves no local turn. The conjugate is the inverse only for unit
    // quaternions.
    object.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

} // namespace

void Scene::Load(std::string name) {
    SceneGraph::Instance().RequestScene(std::move(name));
}

const std::string& Scene::Name() {
    return SceneGraph::Instance().SceneName();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return SceneGraph::Instance().Attach(std::make_unique<SceneObject>(std::move(name)), parent);
}

void Scene::MakePersistent(SceneObject& root) {
    SceneGraph::MakePersistent(root);
}

const std::vector<SceneObject*>& Scene::Roots() {
    return SceneGraph::Instance().Roots();
}

std::vector<SceneObject*> Scene::AllObjects(Search search) {
    std::vector<SceneObject*> found;
    CollectObjects(Roots(), search, found);
    return found;
}

std::vector<Component*> Scene::AllComponents(Search search) {
    std::vector<Component*> found;
    for (const SceneObject* object : AllObjects(search))
        found.insert(found.end(), object->Components().begin(), object->Components().end());
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found = AllObjects();
    std::erase_if(found, [&](const SceneObject* object) { return object->Tag() != tag; });
    return found;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Keep keep) {
    std::unique_ptr<SceneObject> copy = SceneGraph::Clone(original);
    if (keep == Keep::World) {
        PlaceInWorld(*copy, parent, original.Position(), original.Rotation());
        // Divides axis by axis: a world scale of 6 under a parent scaled by 2 becomes a local
        // scale of 3.
        copy->SetLocalScale(
            DivideOrZero(original.WorldScale(), parent ? parent->WorldScale() : glm::vec3(1)));
    }
    return SceneGraph::Instance().Attach(std::move(copy), parent);
}

SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                         SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = SceneGraph::Clone(original);
    PlaceInWorld(*copy, parent, position, rotation);
    return SceneGraph::Instance().Attach(std::move(copy), parent);
}

void Destroy(SceneObject& object) {
    SceneGraph::Instance().Doom(object);
}

void Destroy(Component& component) {
    SceneGraph::Instance().Doom(component);
}

void Destroy(SceneObject& object, double delay) {
    // Without a host, the run does not end when the object is switched off; only the end of the
    // object's lifetime cuts it short.
    if (delay > 0)
        RoutineScheduler::Start(DestroyLater(object, delay), nullptr);
    else
        Destroy(object);
}

void DestroyImmediately(SceneObject& object) {
    SceneGraph::Instance().Kill({&object});
}

void DestroyImmediately(Component& component) {
    SceneGraph::Instance().Kill(component);
}
