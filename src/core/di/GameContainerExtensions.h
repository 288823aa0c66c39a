#pragma once

#include "core/di/Container.h"

namespace GameContainerExtensions {

// Removes a registration only while it still points at this object, so that a component destroyed
// after its successor has registered leaves the successor alone.
inline void UnregisterInstance(Container& container, TypeId type, const void* instance) {
    const AnyObject registered = container.Resolve(type);
    if (registered && registered.AddressAs(type) == instance)
        container.Unregister(type);
}

template <typename T>
void UnregisterInstance(Container& container, const std::type_identity_t<T>* instance) {
    UnregisterInstance(container, TypeId::Of<T>(), instance);
}

} // namespace GameContainerExtensions
