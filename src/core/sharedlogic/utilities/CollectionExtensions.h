#pragma once

#include "base/OrderedMap.h"

#include <algorithm>
#include <concepts>

namespace DictFlattenExtensions {

// [key, value, key, value, ...]
template <typename T>
std::vector<T> Flatten(const OrderedMap<T, T>& dictionary) {
    std::vector<T> flat;
    for (const auto& [key, value] : dictionary)
        flat.insert(flat.end(), {key, value});
    return flat;
}

// The reverse. A later pair replaces an earlier one with its key, and an unpaired last element is dropped.
template <typename T>
OrderedMap<T, T> Roughen(const std::vector<T>& flat) {
    OrderedMap<T, T> dictionary;
    for (size_t i = 0; i + 1 < flat.size(); i += 2)
        dictionary[flat[i]] = flat[i + 1];
    return dictionary;
}

} // namespace DictFlattenExtensions

// Both give the index of the first match, or -1.
namespace ArrayExtensions {

template <typename T, std::predicate<const T&> Predicate>
int IndexOf(const std::vector<T>& source, Predicate matches) {
    const auto found = std::ranges::find_if(source, matches);
    return found == source.end() ? -1 : static_cast<int>(found - source.begin());
}

template <typename T>
int IndexOf(const std::vector<T>& source, const std::type_identity_t<T>& needle) {
    return IndexOf(source, [&](const T& element) { return element == needle; });
}

} // namespace ArrayExtensions
