#pragma once

#include "base/Ref.h"
#include "core/di/TypeId.h"

#include <concepts>
#include <memory>
#include <type_traits>

// A provided object whose type is known only at run time.
struct AnyObject {
    TypeId Type = TypeId::Of<void>();
    void* Address = nullptr;
    Lifetime Life;
    // Empty for what belongs to a scene.
    std::shared_ptr<const void> Owner;

    explicit operator bool() const { return Address && !Life.expired(); }

    // Throws std::bad_cast when this is an object of another type.
    void* AddressAs(TypeId type) const;
    // Throws when there is an object but no ownership to share.
    void RequireOwner() const;
};

// What the container hands out: a Ref that also keeps a plain service alive. Follow it as it is, or keep it
// as a Ref<T>, or as a shared_ptr<T> unless the object belongs to a scene.
template <typename T>
class Resolved : public Ref<T> {
public:
    using Ref<T>::Ref;
    Resolved() = default;
    Resolved(const Ref<T>& target) : Ref<T>(target) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Resolved(const std::shared_ptr<U>& owner)
        : Ref<T>(owner), _owner(owner) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Resolved(const Resolved<U>& other)
        : Ref<T>(other), _owner(other._owner) {}

    static Resolved From(const AnyObject& object) {
        Resolved result(static_cast<T*>(object.AddressAs(TypeId::Of<T>())), object.Life);
        result._owner = object.Owner;
        return result;
    }

    AnyObject Erased() const {
        return {TypeId::Of<T>(), const_cast<std::remove_const_t<T>*>(this->Get()), this->GetLifetime(),
                _owner};
    }

    template <typename U>
    requires std::convertible_to<T*, U*>
    operator std::shared_ptr<U>() const {
        Erased().RequireOwner();
        return {_owner, this->Get()};
    }

private:
    template <typename>
    friend class Resolved;

    std::shared_ptr<const void> _owner;
};
