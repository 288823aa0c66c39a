#pragma once

#include "core/di/scene/SceneFinders.h"
#include "core/di/scene/SingletonProviders.h"

// Providers that look, or copy, anew for every request. None of them injects.

// A new copy of a resource: a scene object, a component of one, or a settings record.
template <typename T>
class ResourceProvider : public IObjectProvider<T> {
public:
    explicit ResourceProvider(std::string path) : _path(std::move(path)) {}

    Resolved<T> GetObject(Container&) override {
        if (!Resources::Exists(_path))
            throw ContainerException(fmt::format(R"(Can't find resource "{}")", _path));
        if constexpr (std::same_as<T, SceneObject>)
            return InstantiateResource(_path);
        else if constexpr (std::derived_from<T, Component>)
            return Ref<SceneObject>(InstantiateResource(_path))->template GetComponent<T>();
        else
            return std::make_shared<T>(*Ref<T>(Resources::LoadAsset<T>(_path)));
    }

private:
    std::string _path;
};

// The object at a MaskFinder path, or a component of it.
template <typename T>
class ScenePathProvider : public IObjectProvider<T> {
public:
    explicit ScenePathProvider(std::string path) : _path(std::move(path)) {}

    Resolved<T> GetObject(Container&) override {
        SceneObject& object = MaskFinder().Find(_path);
        if constexpr (std::same_as<T, SceneObject>) {
            return &object;
        } else {
            if (T* component = object.GetComponent<T>())
                return component;
            throw ContainerException(fmt::format(R"(Can't find component "{}" of game object "{}")",
                                                 TypeId::Of<T>().FullName(), _path));
        }
    }

private:
    std::string _path;
};

// The first such component on an object that carries the tag.
template <typename T>
class SearchByTagProvider : public IObjectProvider<T> {
public:
    explicit SearchByTagProvider(std::string tag) : _tag(std::move(tag)) {}

    Resolved<T> GetObject(Container&) override {
        const std::vector<SceneObject*> tagged = Scene::FindAllWithTag(_tag);
        if (tagged.empty())
            throw ContainerException(fmt::format(R"(Can't find game object with tag "{}")", _tag));
        for (const SceneObject* object : tagged) {
            if (T* component = object->GetComponent<T>())
                return component;
        }
        throw ContainerException(fmt::format(R"(Can't find component "{}" of game object with tag "{}")",
                                             TypeId::Of<T>().FullName(), _tag));
    }

private:
    std::string _tag;
};

// The first active component of the type. It is no error if there is none.
template <typename T>
class SearchByTypeProvider : public IObjectProvider<T> {
public:
    Resolved<T> GetObject(Container&) override { return Scene::Find<T>(); }
};

// The first active object or component of the type, which has to exist.
template <typename T>
class SceneObjectProvider : public IObjectProvider<T> {
public:
    Resolved<T> GetObject(Container&) override {
        if constexpr (std::same_as<T, SceneObject>) {
            if (const std::vector<SceneObject*> objects = Scene::AllObjects(); !objects.empty())
                return objects.front();
        } else if (T* component = Scene::Find<T>()) {
            return component;
        }
        throw ContainerException(fmt::format(R"(Can't find component "{}"!)", TypeId::Of<T>().FullName()));
    }
};
