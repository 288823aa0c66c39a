/*
 * Offers typed loading on top of three primitives that a derived class supplies: finding a
 * template, listing a folder and postponing work. The templates find the root object and convert
 * it with As, either to itself or to one of its components. The asynchronous forms wrap the
 * matching synchronous call in Deliver, so both loading and placing happen in the postponed work.
 */
#pragma once

#include "engine/scene/Scene.h"

#include <functional>

// Loads templates by path, and places copies of them in the scene. T is SceneObject, or a component
// of the template's root. Every result is null when there is no such template or component.
class IResourceLoaderService {
public:
    template <typename T>
    using Callback = std::function<void(T*)>;

    virtual ~IResourceLoaderService() = default;

    // The template itself, which everyone shares.
    template <typename T>
    T* LoadResource(std::string_view fullPath) const {
        return As<T>(LoadTemplate(fullPath));
    }

    template <typename T>
    T* LoadResource(std::string_view path, std::string_view name) const {
        // Nothing is put between the two parts, so the path must bring its own slash:
        // "Models/Items/" and "Sword" give "Models/Items/Sword".
        return LoadResource<T>(std::string(path).append(name));
    }

    template <typename T>
    std::vector<T*> LoadAllResources(std::string_view path) const {
        std::vector<T*> resources;
        for (const std::string& fullPath : ListFolder(path)) {
            // Entries without a T are left out, so the result can be shorter than the folder's
            // list and holds no nulls.
            if (T* resource = LoadResource<T>(fullPath))
                resources.push_back(resource);
        }
        return resources;
    }

    // A new copy. A missing template is an error in the log.
    template <typename T>
    T* LoadResourceOnScene(std::string_view fullPath, SceneObject* parent = nullptr,
                           Keep keep = Keep::Local) const {
        // The test comes before the copy, so a template that lacks the component is reported and
        // leaves no unwanted copy in the scene.
        if (!LoadResource<T>(fullPath))
            return ReportMissing(fullPath);
        // The component is taken from the new copy, not from the shared template.
        return As<T>(&Instantiate(*LoadTemplate(fullPath), parent, keep));
    }

    template <typename T>
    T* LoadResourceOnScene(std::string_view fullPath, glm::vec3 position, glm::quat rotation,
                           SceneObject* parent = nullptr) const {
        if (!LoadResource<T>(fullPath))
            return ReportMissing(fullPath);
        return As<T>(&Instantiate(*LoadTemplate(fullPath), position, rotation, parent));
    }

    // The asynchronous forms call back at the beginning of the next frame. The callback may be empty.
    template <typename T>
    void LoadResourceAsync(std::string fullPath, Callback<T> callback) const {
        // The path is captured by value because the work runs after this call has returned.
        Deliver<T>(std::move(callback), [=, this] { return LoadResource<T>(fullPath); });
    }

    template <typename T>
    void LoadResourceAsync(std::string_view path, std::string_view name, Callback<T> callback) const {
        LoadResourceAsync<T>(std::string(path).append(name), std::move(callback));
    }

    template <typename T>
    void LoadResourceOnSceneAsync(std::string fullPath, Callback<T> callback, Ref<SceneObject> parent,
                                  Keep keep) const {
        // The parent travels as a Ref and is turned into a pointer only when the work runs.
        Deliver<T>(std::move(callback),
                   [=, this] { return LoadResourceOnScene<T>(fullPath, parent.Get(), keep); });
    }

    template <typename T>
    void LoadResourceOnSceneAsync(std::string fullPath, Callback<T> callback, glm::vec3 position,
                                  glm::quat rotation, Ref<SceneObject> parent) const {
        Deliver<T>(std::move(callback),
                   [=, this] { return LoadResourceOnScene<T>(fullPath, position, rotation, parent.Get()); });
    }

protected:
    // Must give the same answer when asked again for the same path: LoadResourceOnScene tests the
    // first result and dereferences the second.
    virtual SceneObject* LoadTemplate(std::string_view fullPath) const = 0;
    virtual std::vector<std::string> ListFolder(std::string_view path) const = 0;
    // The work holds a plain pointer to this loader, so an implementation must not run it after
    // the loader has gone.
    virtual void RunLater(std::function<void()> work) const = 0;

private:
    // The nullptr_t result lets the callers return it as any T*.
    static std::nullptr_t ReportMissing(std::string_view fullPath);

    template <typename T>
    static T* As(SceneObject* root) {
        // Decided at compile time, so that GetComponent is not instantiated for SceneObject, which
        // is no component.
        if constexpr (std::same_as<T, SceneObject>)
            return root;
        else
            return root ? root->GetComponent<T>() : nullptr;
    }

    template <typename T>
    void Deliver(Callback<T> callback, std::function<T*()> load) const {
        RunLater([callback = std::move(callback), load = std::move(load)] {
            // Loading does not depend on the callback: with an empty one, a copy is still placed
            // in the scene.
            T* resource = load();
            if (callback)
                callback(resource);
        });
    }
};

// Loads from the game's content folder.
class ResourceLoaderService final : public IResourceLoaderService, public Tracked {
private:
    SceneObject* LoadTemplate(std::string_view fullPath) const override;
    std::vector<std::string> ListFolder(std::string_view path) const override;
    void RunLater(std::function<void()> work) const override;
};
