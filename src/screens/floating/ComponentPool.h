#pragma once

#include "engine/scene/Scene.h"

#include <vector>

// Copies of one template under one parent. An inactive copy is a free one.
template <std::derived_from<Component> T>
class ComponentPool {
public:
    // Takes in those that are active on or under the parent now.
    ComponentPool(const T& original, SceneObject& parent) : _template(&original), _parent(&parent) {
        for (T* present : parent.GetComponentsInChildren<T>())
            _objects.emplace_back(present);
    }

    // The first free one, or else a new one. It is active.
    T& GetObject() {
        T& object = FindOrAdd();
        object.Object().SetActive(true);
        return object;
    }

    void ReturnObjectToPool(const T& object) const { object.Object().SetActive(false); }

    void ReturnAll() const {
        for (const Ref<T>& object : _objects)
            ReturnObjectToPool(*object);
    }

private:
    T& FindOrAdd() {
        for (const Ref<T>& object : _objects) {
            if (!object->Object().IsActive())
                return *object;
        }
        return *_objects.emplace_back(&Instantiate(*_template, &*_parent));
    }

    Ref<const T> _template;
    Ref<SceneObject> _parent;
    std::vector<Ref<T>> _objects;
};
