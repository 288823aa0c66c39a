#pragma once

#include "base/Decimal.h"

#include <functional>
#include <optional>
#include <ranges>
#include <vector>

// One weighted choice.
template <typename T>
struct ProportionValue {
    float Proportion = 0;
    T Value{};
};

// Choosing by weight. Each form chooses nothing from an empty collection, or for a number of 1 or more.
namespace ProportionValues {

template <typename T>
ProportionValue<T> Create(float proportion, T value) {
    return {proportion, std::move(value)};
}

// The next number of the process's own generator, in [0, 1). Not for the game rules, which must replay.
float NextRandom();

template <std::ranges::forward_range Items, typename Getter>
std::optional<std::ranges::range_value_t<Items>> ChooseByPredefinedRandom(const Items& items,
                                                                          Getter proportionOf, float random) {
    float sum = 0;
    for (const auto& item : items)
        sum += std::invoke(proportionOf, item);
    float rest = sum * random;
    for (const auto& item : items) {
        const float proportion = std::invoke(proportionOf, item);
        if (rest < proportion)
            return item;
        rest -= proportion;
    }
    return std::nullopt;
}

template <std::ranges::forward_range Items, typename Getter>
auto ChooseByPredefinedRandom(const Items& items, Getter proportionOf, Decimal random) {
    return ChooseByPredefinedRandom(items, proportionOf, random.ToFloat());
}

template <typename T>
std::optional<T> ChooseByPredefinedRandom(const std::vector<ProportionValue<T>>& choices, float random) {
    const auto chosen = ChooseByPredefinedRandom(choices, &ProportionValue<T>::Proportion, random);
    return chosen ? std::optional(chosen->Value) : std::nullopt;
}

template <std::ranges::forward_range Items, typename Getter>
auto ChooseByRandom(const Items& items, Getter proportionOf) {
    return ChooseByPredefinedRandom(items, proportionOf, NextRandom());
}

template <typename T>
std::optional<T> ChooseByRandom(const std::vector<ProportionValue<T>>& choices) {
    return ChooseByPredefinedRandom(choices, NextRandom());
}

} // namespace ProportionValues
