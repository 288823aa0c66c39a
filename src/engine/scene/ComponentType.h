#pragma once

#include "engine/scene/MethodCall.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

class Component;

// While cloning: each object and component of the original, and its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// Components that come to life together are created in this order, and in scene order within each.
enum class CreationPriority { Engine, Initializer, SceneController, Manager, Normal, Late };

// What the engine knows of a registered component class, all of it derived from the class's tables.
struct ComponentType {
    std::string Name;
    CreationPriority Priority = CreationPriority::Normal;
    std::unique_ptr<Component> (*Create)() = nullptr;
    // False when the class has no such field.
    bool (*ReadField)(Component& component, std::string_view name, JsonView json) = nullptr;
    void (*CopyFields)(const Component& from, Component& to, const CloneMap& clones) = nullptr;
    bool (*HasMethod)(std::string_view name) = nullptr;
    void (*CallMethod)(Component& component, std::string_view name, const MethodArgument& argument) = nullptr;
};

// Null for a class that was never registered.
const ComponentType* FindComponentType(std::type_index type);
const ComponentType* FindComponentType(std::string_view name);

// The name that a class was registered under. Throws when there is none.
const std::string& ComponentName(std::type_index type);

// Gives meaning to one more key of a template's nodes. It runs before the node's own components and
// children are added, and builds on the object with AddChild and AddComponent.
using NodeExpander = void (*)(SceneObject& object, JsonView value);

NodeExpander FindNodeExpander(std::string_view key);
