#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "core/di/ContainerException.h"
#include "core/di/Providers.h"
#include "core/di/Resolved.h"
#include "core/di/TypeId.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// For a class that has something to do once its dependency fields are filled.
class IDependent {
public:
    virtual void OnInjected() = 0;

protected:
    ~IDependent() = default;
};

// Tells apart several registrations of one type. Most have none.
using DependencyName = std::optional<std::string_view>;

struct ContainerKey {
    TypeId Type;
    std::optional<std::string> Name;

    auto operator<=>(const ContainerKey&) const = default;
};

// How services, scene components and state modules find one another: a map from a type to the provider of
// its object. A class lists the fields it wants filled, in the order in which they are to be resolved:
//
//     static constexpr auto Dependencies(auto field) {
//         using S = TradingDialog;
//         return std::tuple{field("_gui", &S::_gui), field("_items", &S::_items, "Items")};
//     }
//
//     Ref<Gui> _gui;                                // a scene component, or an interface of one
//     std::shared_ptr<DefTable<ItemDef>> _items;    // anything else
//
// A table covers one class, so each class of a hierarchy that has a table calls BuildUp for itself.
// A registration replaces an earlier one under the same key. Main thread only.
class Container : public Tracked {
public:
    // Asked for what is not registered here.
    Ref<Container> ParentContainer;
    // Keeps quiet about keys that nobody has registered.
    bool IgnoreResolveErrors = false;

    Event<const std::string&> OnErrorLog;
    Event<const std::exception&> OnInjectedException;

    // A new, injected object for every request.
    template <typename T, typename Derived = T>
    Container& RegisterType(DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(),
                                    MakeActivatorProvider(&Create<T, Derived>, &Inject<T, Derived>), name);
    }

    // One object, made and injected at the first request.
    template <typename T, typename Derived = T>
    Container& RegisterSingleton(DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(),
                                    MakeSingletonProvider(&Create<T, Derived>, &Inject<T, Derived>), name);
    }

    // The given object, which is not injected: a shared_ptr, or a Ref or pointer to a scene component.
    template <typename T>
    Container& RegisterInstance(const std::type_identity_t<Resolved<T>>& object, DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(), MakeInstanceProvider(object.Erased()), name);
    }

    // Whatever the factory returns, asked anew for every request.
    template <typename T>
    Container& RegisterCustom(auto factory, DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(), MakeCustomProvider(Erase<T>(std::move(factory))), name);
    }

    // The first object that the factory comes up with.
    template <typename T>
    Container& RegisterCustomSingleton(auto factory, DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(),
                                    MakeCustomSingletonProvider(Erase<T>(std::move(factory))), name);
    }

    template <typename T, typename Derived = T>
    Container& RegisterProvider(std::type_identity_t<std::shared_ptr<IObjectProvider<Derived>>> provider,
                                DependencyName name = {}) {
        return RegisterTypeProvider(TypeId::Of<T>(),
                                    std::make_shared<ProviderWrapper<T, Derived>>(std::move(provider)), name);
    }

    // One provider under its own type and under each of the given base classes.
    template <typename T, typename... Bases>
    Container&
    RegisterTypeProviderWithInheritance(std::type_identity_t<std::shared_ptr<IObjectProvider<T>>> provider,
                                        DependencyName name = {}) {
        RegisterProvider<T>(provider, name);
        (RegisterProvider<Bases, T>(provider, name), ...);
        return *this;
    }

    Container& RegisterCustom(TypeId type, ObjectFactory factory);
    Container& RegisterTypeProvider(TypeId type, std::shared_ptr<IProviderWrapper> provider,
                                    DependencyName name = {});

    // Empty, with a text through OnErrorLog, when the key is unknown or its provider throws.
    template <typename T>
    Resolved<T> Resolve(DependencyName name = {}) {
        return Resolved<T>::From(Resolve(TypeId::Of<T>(), name));
    }
    AnyObject Resolve(TypeId type, DependencyName name = {});

    // These two look at this container only, not at its parent.
    template <typename T>
    bool IsRegistred(DependencyName name = {}) const {
        return IsRegistred(TypeId::Of<T>(), name);
    }
    bool IsRegistred(TypeId type, DependencyName name = {}) const;

    template <typename T>
    bool Unregister(DependencyName name = {}) {
        return Unregister(TypeId::Of<T>(), name);
    }
    bool Unregister(TypeId type, DependencyName name = {});

    // Fills the fields of T's table, emptying those that cannot be resolved, then calls OnInjected.
    template <typename T>
    void BuildUp(T* object) {
        const auto fill = [this, object](const char* field, auto member, DependencyName name = {}) {
            Fill(object->*member, TypeId::Of<T>(), field, name);
            return true;
        };
        // A braced list is evaluated from left to right, so making the table fills the fields in order.
        if constexpr (requires { T::Dependencies(fill); })
            T::Dependencies(fill);
        if constexpr (std::is_base_of_v<IDependent, T>)
            NotifyInjected(*object);
    }

    // Empties the fields of T's table, which frees objects that hold one another.
    template <typename T>
    static void TearDown(T* object) {
        const auto clear = [object](const char*, auto member, DependencyName = {}) {
            object->*member = {};
            return true;
        };
        if constexpr (requires { T::Dependencies(clear); })
            T::Dependencies(clear);
    }

private:
    template <typename T, typename Derived>
    static AnyObject Create() {
        return Resolved<T>(std::make_shared<Derived>()).Erased();
    }

    template <typename T, typename Derived>
    static void Inject(Container& container, const AnyObject& object) {
        container.BuildUp(static_cast<Derived*>(Resolved<T>::From(object).Get()));
    }

    template <typename T>
    static ObjectFactory Erase(auto factory) {
        return [factory = std::move(factory)] { return Resolved<T>(factory()).Erased(); };
    }

    // These two run for every field of every class, so they instantiate as little as they can.
    template <typename T>
    void Fill(std::shared_ptr<T>& target, TypeId owner, const char* field, DependencyName name) {
        const AnyObject object = ResolveField(TypeId::Of<T>(), name, owner, field);
        object.RequireOwner();
        target = {object.Owner, object ? static_cast<T*>(object.AddressAs(TypeId::Of<T>())) : nullptr};
    }

    template <typename T>
    void Fill(Ref<T>& target, TypeId owner, const char* field, DependencyName name) {
        const AnyObject object = ResolveField(TypeId::Of<T>(), name, owner, field);
        target = {static_cast<T*>(object.AddressAs(TypeId::Of<T>())), object.Life};
    }

    AnyObject ResolveField(TypeId type, DependencyName name, TypeId owner, const char* field);
    void NotifyInjected(IDependent& object);

    std::map<ContainerKey, std::shared_ptr<IProviderWrapper>> _providers;
};
