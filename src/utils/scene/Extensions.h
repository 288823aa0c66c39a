#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <ranges>

// Odds and ends that are used all over the game.
namespace Extensions {

template <std::ranges::range Sequence>
Sequence& ForEach(Sequence& sequence, auto action) {
    for (auto&& element : sequence)
        action(element);
    return sequence;
}

template <std::ranges::range Collection>
bool IsNullOrEmpty(const Collection& collection) {
    return std::ranges::empty(collection);
}

template <std::ranges::range Collection>
bool IsNullOrEmpty(const std::optional<Collection>& collection) {
    return !collection || IsNullOrEmpty(*collection);
}

std::string RemoveClonePostfix(std::string_view name);

inline glm::vec2 ToVector2XY(glm::vec3 vector) {
    return {vector.x, vector.y};
}

inline glm::vec2 ToVector2XZ(glm::vec3 vector) {
    return {vector.x, vector.z};
}

inline glm::vec3 ToVector3XZ(glm::vec2 vector) {
    return {vector.x, 0, vector.y};
}

// Hands each child to `deactivator` by index, counting the children anew after every call.
void ClearChildren(SceneObject& parent, const std::function<void(SceneObject&)>& deactivator);
// Destroys the children at the end of the frame, or at once; at once, a child made while another is
// destroyed goes too.
void ClearChildren(SceneObject& parent, bool immediate);

} // namespace Extensions
