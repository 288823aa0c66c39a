#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/maths/BitMask.h"

// Small operations on a scene object and what lies below it.

namespace ObjectInterfaceExtension {

template <typename T>
T* GetInterface(const SceneObject& object) {
    return object.GetComponent<T>();
}

template <typename T>
T* GetInterface(const Component& sibling) {
    return GetInterface<T>(sibling.Object());
}

template <typename T>
std::vector<T*> GetInterfaces(const SceneObject& object) {
    return object.GetComponents<T>();
}

template <typename T>
std::vector<T*> GetInterfaces(const Component& sibling) {
    return GetInterfaces<T>(sibling.Object());
}

} // namespace ObjectInterfaceExtension

namespace ExtensionMethods {

// Depth first, unlike SceneObject::FindDescendant: a child's whole subtree comes before its next sibling.
SceneObject* FindInChildren(const SceneObject& node, std::string_view name);

inline std::string FullPath(const SceneObject& node) {
    return node.Path();
}

} // namespace ExtensionMethods

namespace LayerUtils {

constexpr bool IsIntersect(LayerMask mask, int layer) {
    return BitMask::ContainsLayer(mask, layer);
}

inline void ChangeLayersRecursively(SceneObject& node, int layer) {
    node.SetLayerRecursively(layer);
}

// Throws for a name that no layer has.
void ChangeLayersRecursively(SceneObject& node, std::string_view layerName);

} // namespace LayerUtils

namespace SceneObjectExtensions {

inline void SetLayerDownHierarchy(SceneObject& object, int layer) {
    object.SetLayerRecursively(layer);
}

} // namespace SceneObjectExtensions

namespace TransformExtensions {

// At the end of the frame, the last child first.
void DestroyChildren(SceneObject& parent);

inline void SetScale(SceneObject& object, float scale) {
    object.SetLocalScale(glm::vec3(scale));
}

} // namespace TransformExtensions

// An interface element is a scene object like any other.
namespace RectExtensions = TransformExtensions;
