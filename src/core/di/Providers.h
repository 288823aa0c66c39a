#pragma once

#include "core/di/Resolved.h"

#include <functional>
#include <memory>

class Container;

// Decides how the object of one registration is obtained. It is given the container that holds it.
class IProviderWrapper {
public:
    virtual ~IProviderWrapper() = default;
    virtual AnyObject GetObject(Container& container) = 0;
};

// The same, for a provider that knows the type of its object.
template <typename T>
class IObjectProvider {
public:
    virtual ~IObjectProvider() = default;
    virtual Resolved<T> GetObject(Container& container) = 0;
};

// Offers the object of a typed provider as a T, which is its own class, a base or an interface.
template <typename T, typename Derived = T>
class ProviderWrapper : public IProviderWrapper {
public:
    explicit ProviderWrapper(std::shared_ptr<IObjectProvider<Derived>> provider)
        : _provider(std::move(provider)) {}

    AnyObject GetObject(Container& container) override {
        return Resolved<T>(_provider->GetObject(container)).Erased();
    }

private:
    std::shared_ptr<IObjectProvider<Derived>> _provider;
};

using ObjectFactory = std::function<AnyObject()>;
using ObjectInjector = void (*)(Container&, const AnyObject&);

// The providers behind the container's own Register operations.
std::shared_ptr<IProviderWrapper> MakeInstanceProvider(AnyObject instance);
std::shared_ptr<IProviderWrapper> MakeActivatorProvider(ObjectFactory create, ObjectInjector inject);
std::shared_ptr<IProviderWrapper> MakeSingletonProvider(ObjectFactory create, ObjectInjector inject);
std::shared_ptr<IProviderWrapper> MakeCustomProvider(ObjectFactory getter);
std::shared_ptr<IProviderWrapper> MakeCustomSingletonProvider(ObjectFactory getter);
