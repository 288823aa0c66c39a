#pragma once

#include "core/di/scene/LookupProviders.h"
#include "core/di/scene/SingletonProviders.h"

// Whether a scene singleton outlives scene loads.
enum class Lifespan { Scene, Persistent };
// Whether an object is made while it is registered or at the first request.
enum class Creation { AtOnce, Lazy };

// Registrations of what the engine owns. Where there are two types, the object is a Derived and is resolved
// as a T. See the providers for what each one does.
namespace ContainerExtensions {

template <typename T, typename Derived = T>
Container& RegisterSceneSingleton(Container& container, Lifespan lifespan, DependencyName name = {}) {
    return container.RegisterProvider<T, Derived>(
        std::make_shared<SceneSingletonProvider<Derived>>(lifespan == Lifespan::Persistent), name);
}

template <typename T, typename Derived = T>
Container& RegisterSceneSingletonLazyOrNot(Container& container, Lifespan lifespan, Creation creation,
                                           std::optional<std::string> fullPath, DependencyName name = {}) {
    return container.RegisterProvider<T, Derived>(
        std::make_shared<SceneSingletonProviderLazyOrNot<Derived>>(
            lifespan == Lifespan::Persistent, creation == Creation::Lazy, std::move(fullPath)),
        name);
}

template <typename T>
Container& RegisterSettingsAsset(Container& container, DependencyName name = {}) {
    return container.RegisterProvider<T>(std::make_shared<SettingsAssetProvider<T>>(), name);
}

template <typename T>
Container& RegisterSettingsAssetLazyOrNot(Container& container, Creation creation,
                                          std::optional<std::string> fullPath, DependencyName name = {}) {
    return container.RegisterProvider<T>(
        std::make_shared<SettingsAssetProviderLazyOrNot<T>>(creation == Creation::Lazy, std::move(fullPath)),
        name);
}

template <typename T, typename Derived = T>
Container& RegisterResource(Container& container, std::string resourcePath, DependencyName name = {}) {
    return container.RegisterProvider<T, Derived>(
        std::make_shared<ResourceProvider<Derived>>(std::move(resourcePath)), name);
}

template <typename T>
Container& RegisterSceneObject(Container& container, std::string path, DependencyName name = {}) {
    return container.RegisterProvider<T>(std::make_shared<ScenePathProvider<T>>(std::move(path)), name);
}

template <typename T, typename Derived = T>
Container& RegisterTaggedObject(Container& container, std::string tag, DependencyName name = {}) {
    return container.RegisterProvider<T, Derived>(
        std::make_shared<SearchByTagProvider<Derived>>(std::move(tag)), name);
}

template <typename T, typename Derived = T>
Container& RegisterSceneComponent(Container& container, DependencyName name = {}) {
    return container.RegisterProvider<T, Derived>(std::make_shared<SearchByTypeProvider<Derived>>(), name);
}

} // namespace ContainerExtensions
