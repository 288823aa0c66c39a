/*
 * Joins two values into one that compares member by member, and hashes to match through the
 * std::hash specialisation below.
 */
#pragma once

#include "base/Format.h"

#include <functional>

// A pair that can be a key of a hash map, and can be printed.
template <typename T1, typename T2>
struct Tuple {
    T1 Item1;
    T2 Item2;

    bool operator==(const Tuple&) const = default;

    size_t GetHashCode() const {
        // An empty optional or null pointer counts as 0 and is not passed to std::hash. The shift
        // makes order matter: hashes 5 and 3 give 40 ^ 3 = 43, swapped 24 ^ 5 = 29.
        const size_t first = IsNull(Item1) ? 0 : std::hash<T1>()(Item1);
        return IsNull(Item2) ? first : first << 3 ^ std::hash<T2>()(Item2);
    }

    std::string ToString(std::string_view format = "{0},{1}") const { return Format(format, Item1, Item2); }

private:
    static bool IsNull(const auto&) { return false; }
    template <typename T>
    static bool IsNull(const std::optional<T>& item) {
        return !item;
    }
    template <typename T>
    static bool IsNull(T* item) {
        return !item;
    }
};

template <typename T1, typename T2>
struct std::hash<Tuple<T1, T2>> {
    size_t operator()(const Tuple<T1, T2>& tuple) const { return tuple.GetHashCode(); }
};
