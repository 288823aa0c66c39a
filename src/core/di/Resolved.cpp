#include "core/di/Resolved.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeinfo>

void* AnyObject::AddressAs(TypeId type) const {
    if (Address && Type != type)
        throw std::bad_cast();
    return Address;
}

void AnyObject::RequireOwner() const {
    if (*this && !Owner)
        throw std::logic_error(fmt::format("{} cannot be shared: hold it by Ref", Type.FullName()));
}
