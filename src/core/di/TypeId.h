#pragma once

#include <compare>
#include <functional>
#include <string_view>
#include <type_traits>

// The identity of a type, which need not be complete. `const T` is the same type as `T`.
// Its names are spelt by the compiler, so they are for messages and never for data.
class TypeId {
public:
    template <typename T>
    static constexpr TypeId Of() {
        return TypeId(&Describer<std::remove_const_t<T>>);
    }

    std::string_view FullName() const;
    // The name without its namespace.
    std::string_view SimpleName() const;

    bool operator==(const TypeId&) const = default;
    std::strong_ordering operator<=>(const TypeId& other) const {
        return std::compare_three_way()(_describer, other._describer);
    }

private:
    using Describe = const char* (*)();

    template <typename T>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    // One variable for each type: its address is the identity.
    template <typename T>
    static constexpr Describe Describer = &Signature<T>;

    constexpr explicit TypeId(const Describe* describer) : _describer(describer) {}

    const Describe* _describer;
};
