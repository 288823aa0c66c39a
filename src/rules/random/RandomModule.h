#pragma once

#include "base/Decimal.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"

#include <functional>
#include <ranges>
#include <span>
#include <stdexcept>

struct RandomModuleState {
    int32_t RandomSeed = 0;

    static constexpr auto Fields(auto field) {
        using S = RandomModuleState;
        return std::tuple{field(0, "RandomSeed", &S::RandomSeed)};
    }
};

// The random generator of the rules. Its seed is saved and hashed and its numbers are decimals, so a replay
// draws the same on any machine. Every draw changes the state: only a command may make one.
class RandomModule : public SharedLogicModule<RandomModuleState> {
public:
    static constexpr std::string_view TypeName = "RandomModule";
    static constexpr int32_t MaxSeed = 233280;

    using SharedLogicModule::SharedLogicModule;

    // Upper bounds are exclusive. This one draws from 0 to 1.
    Decimal Random();
    int32_t RandomInt(int32_t max);
    int32_t RandomInt(int32_t min, int32_t max);
    // From `min` upwards, over the distance between the two.
    Decimal RandomDecimal(const Decimal& min, const Decimal& max);
    // Each from 0 to 254.
    void RandomBytes(std::span<uint8_t> data);

    // Throws for an empty list.
    template <class T>
    T RandomElement(const std::vector<T>& list) {
        return list.at(RandomInt(0, static_cast<int32_t>(list.size())));
    }

    // Chooses by decimal weights. Nothing is chosen if they are all 0.
    template <std::ranges::forward_range Collection, class WeightOf>
    auto ChooseByRandom(const Collection& collection, WeightOf weightOf) {
        return ChooseByPredefinedRandom(collection, weightOf, Random());
    }

    template <std::ranges::forward_range Collection, class WeightOf>
    static std::optional<std::ranges::range_value_t<Collection>>
    ChooseByPredefinedRandom(const Collection& collection, WeightOf weightOf, const Decimal& random) {
        Decimal total;
        for (const auto& item : collection)
            total += std::invoke(weightOf, item);

        Decimal rest = random * total;
        for (const auto& item : collection) {
            const Decimal weight = std::invoke(weightOf, item);
            if (rest < weight)
                return item;
            rest -= weight;
        }
        return std::nullopt;
    }

    // Seeds the generator from the player's id.
    void MakeDefaultState() override;
    // Ahead of the other modules, so that they may draw while they make their own state.
    int32_t MakeDefaultStatePriority() const override { return 1000; }
};
