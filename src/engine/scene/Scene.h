#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

#include <concepts>

// The objects in play. Searches answer in scene order: depth first, from the first root on.
namespace Scene {

// Raised with the scene's name once its objects have had their OnCreate and OnEnable.
inline GlobalEvent<const std::string&> onLoaded;

// Asks for the resource "Scenes/<name>" to take the place of all that is not persistent, at the
// beginning of the next frame.
void Load(std::string name);
const std::string& Name();

SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
// Lets a root object and all below it outlive scene loads.
void MakePersistent(SceneObject& root);

const std::vector<SceneObject*>& Roots();
std::vector<SceneObject*> AllObjects(Search search = Search::ActiveOnly);
std::vector<Component*> AllComponents(Search search = Search::ActiveOnly);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <typename T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    return SceneObject::Only<T>(AllComponents(search));
}

template <typename T>
T* Find(Search search = Search::ActiveOnly) {
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive() && search == Search::ActiveOnly)
            continue;
        if (T* found = root->GetComponentInChildren<T>(search))
            return found;
    }
    return nullptr;
}

} // namespace Scene

// Copies a template or a live object into the scene, with all below it. Fields are copied by their
// tables, and references that led into the original lead into the copy. The new components have had
// their OnCreate and OnEnable when this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr, Keep keep = Keep::Local);
SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                         SceneObject* parent = nullptr);

// Copies the component's object, and returns the copy's T.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr, Keep keep = Keep::Local) {
    return *Instantiate(original.Object(), parent, keep).template GetComponent<T>();
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, glm::vec3 position, glm::quat rotation, SceneObject* parent = nullptr) {
    return *Instantiate(original.Object(), position, rotation, parent).template GetComponent<T>();
}

// Takes effect at the end of the frame; from this call on there are no more start, step or frame
// callbacks. Destroying something twice is harmless.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// After some scaled seconds.
void Destroy(SceneObject& object, double delay);

// OnDisable and OnDestroy run, and references turn false, before this returns.
void DestroyImmediately(SceneObject& object);
void DestroyImmediately(Component& component);
