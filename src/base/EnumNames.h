#pragma once

#include <array>
#include <optional>
#include <string_view>

// An enumeration whose members appear in data or in texts declares their names beside itself
// (as a friend, when it is nested in a class):
//
//     constexpr auto EnumNames(Gait) {
//         using enum Gait;
//         return NameTable<Gait>({{Walk, "Walk"}, {Run, "Run"}});
//     }

template <typename E>
struct EnumName {
    E Value;
    std::string_view Name;
};

template <typename E, size_t Count>
constexpr std::array<EnumName<E>, Count> NameTable(const EnumName<E> (&names)[Count]) {
    return std::to_array(names);
}

template <typename E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

// All members with their names, in the order of the table.
template <NamedEnum E>
inline constexpr auto NamesOf = EnumNames(E{});

// Empty for a value that has no name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : NamesOf<E>) {
        if (entry.Value == value)
            return entry.Name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : NamesOf<E>) {
        if (entry.Name == name)
            return entry.Value;
    }
    return std::nullopt;
}
