#include "core/di/Container.h"

#include <fmt/core.h>

#include <exception>
#include <utility>

namespace {

ContainerKey KeyOf(TypeId type, DependencyName name) {
    return {type, std::optional<std::string>(name)};
}

} // namespace

Container& Container::RegisterCustom(TypeId type, ObjectFactory factory) {
    return RegisterTypeProvider(type, MakeCustomProvider(std::move(factory)));
}

Container& Container::RegisterTypeProvider(TypeId type, std::shared_ptr<IProviderWrapper> provider,
                                           DependencyName name) {
    _providers[KeyOf(type, name)].swap(provider);
    return *this;
}

AnyObject Container::Resolve(TypeId type, DependencyName name) {
    if (const auto found = _providers.find(KeyOf(type, name)); found != _providers.end()) {
        // A copy, because the object being made may replace this very registration.
        const std::shared_ptr<IProviderWrapper> provider = found->second;
        try {
            return provider->GetObject(*this);
        } catch (const std::exception& error) {
            OnErrorLog.Raise(
                fmt::format("Cannot resolve dependency for type {} {}\n", type.SimpleName(), error.what()));
            return {};
        }
    }
    if (ParentContainer)
        return ParentContainer->Resolve(type, name);
    if (!IgnoreResolveErrors)
        OnErrorLog.Raise(fmt::format("Cannot resolve dependency for type {}", type.FullName()));
    return {};
}

bool Container::IsRegistred(TypeId type, DependencyName name) const {
    return _providers.contains(KeyOf(type, name));
}

bool Container::Unregister(TypeId type, DependencyName name) {
    // The provider goes once the map is whole again: its object may use the container as it is destroyed.
    return !_providers.extract(KeyOf(type, name)).empty();
}

AnyObject Container::ResolveField(TypeId type, DependencyName name, TypeId owner, const char* field) {
    try {
        return Resolve(type, name);
    } catch (const ContainerException&) {
        std::throw_with_nested(ContainerException(
            fmt::format(R"(Can't resolve property "{}" of class "{}")", field, owner.FullName())));
    }
}

void Container::NotifyInjected(IDependent& object) {
    try {
        object.OnInjected();
    } catch (const std::exception& error) {
        OnInjectedException.Raise(error);
        throw;
    }
}
