#pragma once

#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// Looks an object of the scene up by a path of names. Throws a ContainerException when there is none.
class ISceneObjectFinder {
public:
    virtual ~ISceneObjectFinder() = default;
    virtual SceneObject& Find(std::string_view path) const = 0;
};

// The first active object whose path ends in the given one, or with a leading "/" is the given one.
class DefaultFinder : public ISceneObjectFinder {
public:
    SceneObject& Find(std::string_view path) const override;
};

// Starts at the first active object of the first name, which with a leading "/" must be a root, and steps
// down through children, active or not. A step "*" takes the first active child.
class MaskFinder : public ISceneObjectFinder {
public:
    SceneObject& Find(std::string_view path) const override;

    // Every active object, in scene order.
    static std::vector<SceneObject*> SceneObjects();
    static SceneObject& FindStartNode(std::string_view name, bool rootSearch);
    static std::string GetFullPath(const SceneObject& object);

private:
    static std::vector<std::string> SplitPath(std::string_view path);
    static SceneObject& FindSceneObject(const std::vector<std::string>& names, bool rootSearch);
};
