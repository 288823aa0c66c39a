/*
 * Resolves slash-separated paths to scene objects in two ways. DefaultFinder compares the full
 * path of one object after another, while MaskFinder splits the path, settles on a start node and
 * walks down from it one child at a time. Both end a miss in an exception, so a caller that gets a
 * reference has a real object.
 */
#include "core/di/scene/SceneFinders.h"

#include "base/Parse.h"
#include "core/di/ContainerException.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

constexpr std::string_view AnyChild = "*";

[[noreturn]] void ThrowNotFound(std::string_view path) {
    throw ContainerException(fmt::format(R"(Can't find game object "{}")", path));
}

} // namespace

SceneObject& DefaultFinder::Find(std::string_view path) const {
    for (SceneObject* object : Scene::AllObjects()) {
        const std::string fullPath = MaskFinder::GetFullPath(*object);
        // The added slash keeps the match on whole names: "B/C" fits "/A/B/C" but not "/A/XB/C".
        if (path.starts_with('/') ? fullPath == path : fullPath.ends_with(fmt::format("/{}", path)))
            return *object;
    }
    ThrowNotFound(path);
}

SceneObject& MaskFinder::Find(std::string_view path) const {
    return FindSceneObject(SplitPath(path), path.starts_with('/'));
}

std::vector<SceneObject*> MaskFinder::SceneObjects() {
    return Scene::AllObjects();
}

SceneObject& MaskFinder::FindStartNode(std::string_view name, bool rootSearch) {
    for (SceneObject* object : SceneObjects()) {
        if (object->Name() == name && !(rootSearch && object->Parent()))
            return *object;
    }
    ThrowNotFound(fmt::format("{}{}", rootSearch ? "/" : "", name));
}

std::string MaskFinder::GetFullPath(const SceneObject& object) {
    return "/" + object.Path();
}

std::vector<std::string> MaskFinder::SplitPath(std::string_view path) {
    std::vector<std::string> names = Split(path.substr(path.starts_with('/') ? 1 : 0), '/');
    // Rejecting an empty list here is what lets names.front() be read below and in
    // FindSceneObject.
    if (names.empty() || std::ranges::count(names, "") > 0)
        throw ContainerException(fmt::format("Invalid path: {}", path));
    if (names.front() == AnyChild)
        throw ContainerException(R"(Path can't start with symbol "*"!)");
    return names;
}

SceneObject& MaskFinder::FindSceneObject(const std::vector<std::string>& names, bool rootSearch) {
    // The start node is final. If two objects share the first name and only the second has the
    // wanted child, the search still throws.
    SceneObject* current = &FindStartNode(names.front(), rootSearch);
    for (const std::string& name : std::span(names).subspan(1)) {
        const auto child = std::ranges::find_if(current->Children(), [&](const SceneObject* candidate) {
            return name == AnyChild ? candidate->IsActiveInHierarchy() : candidate->Name() == name;
        });
        if (child == current->Children().end())
            ThrowNotFound(GetFullPath(*current) + "/" + name);
        current = *child;
    }
    return *current;
}
