/*
 * Ties a cleanup callback to a scope: an optional holds the object, and its being empty marks the
 * object as handed over, so Dispose and the destructor together run the callback at most once.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

// Holds an object, and hands it to a callback when disposed of or destroyed.
template <typename T>
class ObjectScopeGuard {
public:
    using Remover = std::function<void(T)>;

    ObjectScopeGuard(T object, Remover remove) : _object(std::move(object)), _remove(std::move(remove)) {}
    // If create throws there is no guard yet, so remove is not called.
    ObjectScopeGuard(const std::function<T()>& create, Remover remove)
        : ObjectScopeGuard(create(), std::move(remove)) {}
    ObjectScopeGuard(const ObjectScopeGuard&) = delete;
    ObjectScopeGuard& operator=(const ObjectScopeGuard&) = delete;
    ~ObjectScopeGuard() { Dispose(); }

    T& Obj() {
        if (!_object)
            throw std::logic_error("The guarded object has been disposed of");
        return *_object;
    }

    void Dispose() {
        // Emptied before the callback runs, so a nested Dispose finds nothing to hand over.
        std::optional<T> object = std::exchange(_object, std::nullopt);
        if (object && _remove)
            _remove(std::move(*object));
    }

private:
    std::optional<T> _object;
    Remover _remove;
};
