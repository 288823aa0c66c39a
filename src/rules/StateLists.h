#pragma once

#include <optional>
#include <span>
#include <vector>

// A list in a saved state may be absent. It then reads as empty and comes into being with the first
// write, so that a state which nothing has touched keeps its bytes, and with them its hash.

template <class T>
std::span<T> ElementsOf(std::optional<std::vector<T>>& list) {
    return list ? std::span<T>(*list) : std::span<T>();
}

template <class T>
std::span<const T> ElementsOf(const std::optional<std::vector<T>>& list) {
    return list ? std::span<const T>(*list) : std::span<const T>();
}

template <class T>
std::vector<T>& EnsureList(std::optional<std::vector<T>>& list) {
    return list ? *list : list.emplace();
}

// The first element whose member has that value, or null. It is as const as the list.
template <class List, class Member, class Value>
auto FindElement(List& list, Member member, const Value& value) -> decltype(ElementsOf(list).data()) {
    for (auto& element : ElementsOf(list))
        if (element.*member == value)
            return &element;
    return nullptr;
}

template <class T>
std::optional<T> CopyOf(const T* element) {
    return element ? std::optional<T>(*element) : std::nullopt;
}
