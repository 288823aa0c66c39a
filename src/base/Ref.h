#pragma once

#include "base/Tracked.h"

#include <concepts>
#include <memory>
#include <stdexcept>

// Thrown by following a Ref that is empty or whose target has been destroyed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("Followed a reference to something that does not exist") {}
};

[[noreturn]] void ThrowDeadReference();

// A weak handle to a Tracked object, to an interface of one, or to what a shared_ptr owns. It is
// false once its target is destroyed, and from then on equals an empty handle.
// T may be incomplete except where a handle is made from a pointer, or followed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(std::move(lifetime)) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target)
            _lifetime = AsTracked(*target).GetLifetime();
    }

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other.GetLifetime()) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& owner) : Ref(owner.get(), owner) {}

    // The target, or null when there is none any more.
    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    const Lifetime& GetLifetime() const { return _lifetime; }

    // The same target seen as a U; empty when it is not one.
    template <typename U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _lifetime};
    }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target)
            ThrowDeadReference();
        return target;
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    static const Tracked& AsTracked(const U& target) {
        if constexpr (std::derived_from<U, Tracked>)
            return target;
        else
            return dynamic_cast<const Tracked&>(target);
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};
