#pragma once

#include "base/Log.h"
#include "core/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

// Providers that keep the one component or settings record of a type. A component that has been destroyed is
// looked for, or made, anew. A settings record is a value with a JSON form that declares its `TypeName`.

// A copy of the template at the path, renamed if a name is given; null when there is no such template.
SceneObject* InstantiateResource(std::string_view path, std::string_view name = {});
// "Singleton/" and the type's name without its namespace.
std::string SingletonPath(std::string_view typeName);

// Takes the component that is in the scene, else copies its "Singleton/" template, else makes a bare one.
// A component that it did not make itself is injected only by the request after the one that found it.
template <typename T>
class SceneSingletonProvider : public IObjectProvider<T> {
public:
    explicit SceneSingletonProvider(bool persistent) : _persistent(persistent) {}

    Resolved<T> GetObject(Container& container) override {
        if (!_instance) {
            if (FindInScene() || CopyTemplate())
                return _instance;
            _instance = &Scene::CreateObject(std::string(Type.FullName())).template AddComponent<T>();
        }
        if (!std::exchange(_inited, true))
            container.BuildUp(_instance.Get());
        TrySetPersistent();
        return _instance;
    }

private:
    static constexpr TypeId Type = TypeId::Of<T>();

    bool FindInScene() {
        const std::vector<T*> found = Scene::FindAll<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton with "
                "type {} Reopenning the scene might fix it.",
                Type.SimpleName());
        }
        _instance = found.empty() ? nullptr : found.front();
        return !found.empty();
    }

    bool CopyTemplate() {
        // A class that was never registered cannot be in a template.
        const ComponentType* registered = FindComponentType(typeid(T));
        const SceneObject* copy =
            registered ? InstantiateResource(SingletonPath(registered->Name), Type.FullName()) : nullptr;
        if (!copy)
            return false;
        _instance = copy->GetComponent<T>();
        TrySetPersistent();
        return true;
    }

    void TrySetPersistent() {
        if (_persistent)
            Scene::MakePersistent(_instance->Object().Root());
    }

    Ref<T> _instance;
    bool _inited = false;
    bool _persistent;
};

// Copies the template at a given path, or makes a bare component: at once, or at the first request.
// It never injects.
template <typename T>
class SceneSingletonProviderLazyOrNot : public IObjectProvider<T> {
public:
    SceneSingletonProviderLazyOrNot(bool persistent, bool lazyInit, std::optional<std::string> fullPath)
        : _persistent(persistent), _fullPath(std::move(fullPath)) {
        if (!lazyInit)
            CreateInstance();
    }

    Resolved<T> GetObject(Container&) override {
        if (!_instance)
            CreateInstance();
        return _instance;
    }

private:
    void CreateInstance() {
        const std::string name(TypeId::Of<T>().FullName());
        if (_fullPath) {
            const SceneObject* copy = InstantiateResource(*_fullPath);
            _instance = copy ? copy->GetComponent<T>() : nullptr;
            if (!_instance)
                Log::Warning("Cant load anything from this path. Creating a new scene object with {}", name);
        }
        if (!_instance)
            _instance = &Scene::CreateObject(name).template AddComponent<T>();
        if (_persistent)
            Scene::MakePersistent(_instance->Object());
    }

    Ref<T> _instance;
    bool _persistent;
    std::optional<std::string> _fullPath;
};

// An injected copy of the record's "Singleton/" resource, or of its defaults when there is none.
template <typename T>
class SettingsAssetProvider : public IObjectProvider<T> {
public:
    Resolved<T> GetObject(Container& container) override {
        if (!_instance) {
            const std::shared_ptr<T> asset = Resources::LoadAsset<T>(SingletonPath(T::TypeName));
            _instance = asset ? std::make_shared<T>(*asset) : std::make_shared<T>();
            container.BuildUp(_instance.get());
        }
        return _instance;
    }

private:
    std::shared_ptr<T> _instance;
};

// The resource at a given path itself, or the record's defaults: at once, or at the first request.
// It never injects.
template <typename T>
class SettingsAssetProviderLazyOrNot : public IObjectProvider<T> {
public:
    SettingsAssetProviderLazyOrNot(bool lazyInit, std::optional<std::string> fullPath)
        : _fullPath(std::move(fullPath)) {
        if (!lazyInit)
            CreateInstance();
    }

    Resolved<T> GetObject(Container&) override {
        if (!_instance)
            CreateInstance();
        return _instance;
    }

private:
    void CreateInstance() {
        if (_fullPath) {
            _instance = Resources::LoadAsset<T>(*_fullPath);
            if (_instance)
                return;
            Log::Warning("Cant load config from this path. Creating an instance of {}",
                         TypeId::Of<T>().FullName());
        }
        _instance = std::make_shared<T>();
    }

    std::shared_ptr<T> _instance;
    std::optional<std::string> _fullPath;
};
