/*
 * Searches, relayers and clears what lies below a scene object.
 */
#include "utils/scene/HierarchyExtensions.h"

#include "engine/scene/Scene.h"

#include <algorithm>

SceneObject* ExtensionMethods::FindInChildren(const SceneObject& node, std::string_view name) {
    for (SceneObject* child : node.Children()) {
        // The child itself is tested before its subtree; the node that the search starts from is
        // not tested.
        if (child->Name() == name)
            return child;
        if (SceneObject* found = FindInChildren(*child, name))
            return found;
    }
    return nullptr;
}

void LayerUtils::ChangeLayersRecursively(SceneObject& node, std::string_view layerName) {
    const std::optional<int> layer = FindLayer(layerName);
    // Thrown before any object is touched, so an unknown name changes no layers.
    if (!layer)
        throw std::invalid_argument("There is no layer named " + std::string(layerName));
    node.SetLayerRecursively(*layer);
}

void TransformExtensions::DestroyChildren(SceneObject& parent) {
    // The list is walked in place, which relies on Destroy leaving it unchanged until the end of
    // the frame.
    const auto& children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { Destroy(*child); });
}
