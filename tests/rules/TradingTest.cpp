/*
 * Checks random draws, restocking, pricing and trading by running commands in a Playthrough and
 * reading back its slots, its events and the saved seed. The generator is deterministic, so a test
 * can load a seed, or count draws from seed zero, and expect exact goods. Taking the events also
 * empties the log, so each check sees just what happened since the last one. Trades run between
 * the storages "Pedlar" and "bag", filled beforehand, and end in one finish event whose last
 * number is the status, zero for success.
 */
#include "rules/Arithmetic.h"
#include "rules/random/RandomModule.h"
#include "rules/random/RandomUtils.h"
#include "rules/trading/TradingModule.h"
#include "support/logic/Playthrough.h"

#include <gmock/gmock.h>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TradingModule::TradeStatus;

namespace {

using Slots = std::vector<StorageSlotState>;
using Price = std::vector<TradingPriceData>;

// A slot nothing has been put in. It is not equal to an emptied slot, which has no item and a
// count of zero but keeps the durability of its last stack, as in {std::nullopt, 0, 5}.
const StorageSlotState Fresh;

// Reads the seed from the saved state, so the expectations cover what would be loaded again.
int32_t SeedOf(Playthrough& game) {
    return game.Saved<RandomModuleState>("RandomModule").RandomSeed;
}

// Recomputes the sequence independently of the module. One draw from zero gives 49297, two give
// 165494. The product needs 64 bits: 233279 * 9301 is already above MaxInt32.
int32_t SeedAfter(int draws) {
    int64_t seed = 0;
    while (draws-- > 0)
        seed = (seed * 9301 + 49297) % 233280;
    return static_cast<int32_t>(seed);
}

// Pads the expected goods to 30 slots, because comparing slots also compares the empty ones behind
// the goods.
Slots Stock(Slots goods) {
    goods.resize(30);
    return goods;
}

TEST(Random, StartsFromThePlayersId) {
    // The last four bytes, little-endian, are -300000.
    Playthrough game(SampleDefinitions(), NewProfile(Guid::Parse("11111111-2222-3333-4444-5555206cfbff")));
    // The sign is dropped and the rest reduced to the generator's range: 300000 - 233280 = 66720.
    EXPECT_EQ(SeedOf(game), 66720);
}

TEST(Random, DrawsInRoundedDecimals) {
    Playthrough game;
    // Puts the generator just before a chosen draw. The next draw is the successor of this seed
    // divided by 233280.
    const auto startFrom = [&](int32_t seed) -> RandomModule& {
        game.Load("RandomModule", RandomModuleState{seed});
        return game.Module<RandomModule>();
    };
    // Searches for the seed whose successor is the wanted one. The loop ends for any value from 0
    // to 233279, because these constants give the generator its full period; a value outside that
    // range would never be found.
    const auto seedBefore = [](int64_t next) {
        int32_t seed = 0;
        while ((int64_t{seed} * 9301 + 49297) % 233280 != next)
            ++seed;
        return seed;
    };

    // An empty range still uses up a draw: the seed moves on to 39996, which is 49297 - 9301.
    EXPECT_EQ(startFrom(233279).RandomInt(0), 0);
    EXPECT_EQ(SeedOf(game), 39996);
    // 77760 / 233280 is a third, rounded down to 28 digits. Three times that is 0.999..., which
    // truncates to 0, where an exact fraction would give 1.
    EXPECT_EQ(startFrom(seedBefore(77760)).RandomInt(3), 0);
    // Two thirds is rounded up in its last digit, so the integer draw below gives 10 + 2.000... =
    // 12 and not 11.
    EXPECT_EQ(startFrom(seedBefore(155520)).Random().ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ(startFrom(seedBefore(155520)).RandomInt(10, 13), 12);
    // The bounds come in descending order. At a draw of 0.5, half of their distance of 6 is added
    // to the first one: 10 + 3 = 13.
    EXPECT_EQ(startFrom(seedBefore(116640)).RandomDecimal(10, 4), 13);
    // 0.5 * 3 = 1.5 truncates to index 1.
    EXPECT_EQ(startFrom(seedBefore(116640)).RandomElement(std::vector{5, 6, 7}), 6);
    EXPECT_THROW(startFrom(0).RandomElement(std::vector<int>{}), std::out_of_range);

    uint8_t bytes[2];
    // Each byte takes a draw of its own, scaled by 255 and truncated: 0.2113 gives 53.9 and 0.7094
    // gives 180.9. Scaling by 256 would give 54 and 181.
    startFrom(0).RandomBytes(bytes);
    EXPECT_THAT(bytes, ElementsAre(53, 180));
}

TEST(Random, WeightedChoicesUseHalfOpenIntervals) {
    const auto index = [](std::vector<Decimal> weights, const char* random) {
        return ConcreteSharedLogic::RandomUtils::GetRandomIndex(weights, Decimal::Parse(random));
    };
    // Two equal weights split the range into [0, 0.5) and [0.5, 1), so the boundary belongs to the
    // second.
    EXPECT_EQ(index({1, 1}, "0.5"), 1);
    EXPECT_EQ(index({0, 2}, "0"), 1);
    // A negative weight counts as nothing: the total is 3, and 0.75 * 3 = 2.25 falls into the last
    // interval, [2, 3).
    EXPECT_EQ(index({2, -1, 1}, "0.75"), 2);
    // A random value of 1 lies past the last interval, so no index matches.
    EXPECT_EQ(index({3}, "1"), -1);
    EXPECT_EQ(index({0, 0}, "0.5"), -1);

    const auto choose = [](std::vector<int> weights, const char* random) {
        return RandomModule::ChooseByPredefinedRandom(
            weights, [](int weight) { return Decimal(weight); }, Decimal::Parse(random));
    };
    // The result is the chosen element, not its index. 0.2 * 4 = 0.8 lies within the first weight;
    // 0.25 * 4 = 1 is its excluded end, and the zero weight has no width, so the choice falls on
    // 3.
    EXPECT_EQ(choose({1, 0, 3}, "0.2"), 1);
    EXPECT_EQ(choose({1, 0, 3}, "0.25"), 3);
    EXPECT_EQ(choose({0}, "0.5"), std::nullopt);
}

TEST(Trading, ARestockDrawsTheCountThenThePicksThenTheAmounts) {
    // From seed 0 the draws are 0.211, 0.709, 0.547, 0.739, 0.819 and 0.063.
    Playthrough game;
    // The old stock must be gone afterwards: a restock replaces the goods and does not add to
    // them.
    game.Fill("Pedlar", {{"Sword", 1, 1}});
    game.Run(TradingModule_TryRefreshTraderProducts{"Pedlar", false});

    EXPECT_EQ(game.SlotsOf("Pedlar"), Stock({{"Coin", 174, 1}, {"Arrow", 10, 2}, {"Stone", 1, 1}}));
    EXPECT_EQ(SeedOf(game), SeedAfter(6));
    // The slots all change before the first item is announced, and the event for the finished
    // restock comes last.
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("onSlotChanged Pedlar 0", "onSlotChanged Pedlar 1", "onSlotChanged Pedlar 2",
                            "onItemAdded Pedlar 0", "onItemAdded Pedlar 1", "onItemAdded Pedlar 2",
                            "onStorageDrop Pedlar", "OnTraderProductsGenerated Pedlar"));
}

TEST(Trading, ARestockWaitsForItsPeriodUnlessForced) {
    Playthrough game;
    const TradingModule& trading = game.Module<TradingModule>();
    // Tells from the events whether a restock took place. The log is emptied on the way, so the
    // next call starts afresh.
    const auto restocks = [&](const char* trader, bool force) {
        game.Run(TradingModule_TryRefreshTraderProducts{trader, force});
        return !game.TakeEvents().empty();
    };
    // Equals an hour of 36,000,000,000 ticks rounded to a 32-bit float. Floats of that size are
    // 4096 apart, the hour lies halfway between two of them, and the tie goes to the even one
    // below.
    const int64_t period = TimeSpan::TicksPerHour - 2048;

    EXPECT_EQ(trading.GetTimeLeftToRefresh("Pedlar"), 0);
    // Force skips the waiting time but does not make an unknown trader restock.
    EXPECT_FALSE(restocks("Nobody", true));
    EXPECT_TRUE(restocks("Pedlar", false));
    EXPECT_EQ(trading.GetTimeLeftToRefresh("Pedlar"), period);
    game.Wait(TimeSpan(period - 4096));
    EXPECT_FALSE(restocks("Pedlar", false));
    // These ticks bring the time left from 4096 to exactly 0, which already counts as due.
    game.Wait(TimeSpan(4096));
    EXPECT_TRUE(restocks("Pedlar", false));
    EXPECT_TRUE(restocks("Pedlar", true));
    game.Wait(TimeSpan(period + 5));
    // The time left is not held at zero; an overdue restock shows as a negative number.
    EXPECT_EQ(trading.GetTimeLeftToRefresh("Pedlar"), -5);
    // The attempt for "Nobody" must leave no entry in the save.
    EXPECT_EQ(game.Saved<TradingModuleState>("TradingModule").Traders->size(), 1u);
}

TEST(Trading, ARestockSurvivesBrokenProductsAndZeroWeights) {
    Playthrough game(SampleDefinitions({{"TradingPoolsProducts", R"([
        {"PoolId": "Wares", "ProductId": "Unlisted", "AlwaysInPool": true},
        {"PoolId": "Wares", "ProductId": "Rubble"},
        {"PoolId": "Wares", "ProductId": "Logs", "Weight": 1, "AmountMin": 4, "AmountMax": 4},
        {"PoolId": "Wares", "ProductId": "Blade"}])"}}));
    game.Run(TradingModule_TryRefreshTraderProducts{"Pedlar", false});

    // The first slot stays empty and the wood lies in the second, so a product that yields no
    // goods still uses up its place. Equal bounds fix the amount at 4 whatever is drawn.
    EXPECT_EQ(game.SlotsOf("Pedlar"), Stock({Fresh, {"Wood", 4, 9}}));
    EXPECT_EQ(SeedOf(game), SeedAfter(5)); // the count, two picks and two amounts
    EXPECT_EQ(game.Module<TradingModule>().GetProductDef("Sword", "Pedlar")->ProductId, "Blade");
}

TEST(Trading, PricesRoundHalvesToEvenForEachUnit) {
    Playthrough game;
    const TradingModule& trading = game.Module<TradingModule>();
    EXPECT_EQ(trading.GetItemSellPrice("Wood", "Pedlar", 10), (Price{{"Coin", 30}}));
    EXPECT_EQ(trading.GetItemBuyPrice("Wood", "Pedlar", 10), (Price{{"Coin", 40}}));
    EXPECT_EQ(trading.GetItemBuyPrice("Stone", "Pedlar", 10), (Price{{"Coin", 80}}));
    EXPECT_EQ(trading.GetItemBuyPrice("Sword", "Pedlar", 2), (Price{{"Wood", 6}, {"Stone", 4}}));
    EXPECT_EQ(trading.GetItemSellPrice("Sword", "Nobody", 2), (Price{{"Coin", 80}}));
    EXPECT_EQ(trading.GetItemBuyPrice("Arrow", "Pedlar", 7), (Price{{"Coin", 9}}));
    // An empty price differs from the missing one below: coins are known but cost nothing, while
    // std::nullopt means that no price can be given.
    EXPECT_EQ(trading.GetItemBuyPrice("Coin", "Pedlar", 7), Price{});
    // At 4 coins each the sum would be 2^32, which wraps to 0 in 32 bits. It has to stop at
    // MaxInt32 instead.
    EXPECT_EQ(trading.GetItemBuyPrice("Wood", "Pedlar", 1 << 30), (Price{{"Coin", MaxInt32}}));
    EXPECT_EQ(trading.GetItemBuyPrice("Wood", "Nobody", 1), std::nullopt);
    EXPECT_EQ(trading.GetItemBuyPrice("Junk", "Pedlar", 1), std::nullopt);

    // True marks a stack that falls short, not one that passes: nine arrows give true, ten give
    // false.
    EXPECT_TRUE(trading.OnlyFullStackCheck({"Arrow", 9, 1}));
    EXPECT_FALSE(trading.OnlyFullStackCheck({"Arrow", 10, 1}));
    EXPECT_FALSE(trading.OnlyFullStackCheck({"Junk", 1, 1}));
}

TEST(Trading, GoodsAndMoneyChangeHands) {
    Playthrough game;
    game.Fill("Pedlar", {{"Coin", 100, 1}, Fresh});
    game.Fill("bag", {{"Wood", 2, 4}, {"Wood", 6, 5}, Fresh});

    // The units come from the largest stack, and the durability from the chosen one.
    game.Run(TradingModule_SellProduct{"Pedlar", "bag", 0, 7});
    // Seven units empty the stack of 6 and take one from the stack of 2. At 3 coins each they
    // bring 21, which go to the unused slot and not to the one just emptied.
    EXPECT_EQ(game.SlotsOf("bag"), (Slots{{"Wood", 1, 4}, {std::nullopt, 0, 5}, {"Coin", 21, 1}}));
    EXPECT_EQ(game.SlotsOf("Pedlar"), (Slots{{"Coin", 79, 1}, {"Wood", 7, 4}}));
    EXPECT_EQ(game.TakeEvents().back(), "OnTradeOperationFinished bag Pedlar 0");

    game.Run(TradingModule_BuyProduct{"Pedlar", "bag", 1, 5});
    EXPECT_EQ(game.SlotsOf("bag"), (Slots{{"Wood", 6, 4}, {std::nullopt, 0, 5}, {"Coin", 1, 1}}));
    // The price moves first, 20 coins from bag to trader, then the goods. Both additions are
    // announced after the last slot has changed.
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("onSlotChanged bag 2", "onSlotChanged Pedlar 0", "onSlotChanged Pedlar 1",
                            "onSlotChanged bag 0", "onItemAdded Pedlar 0", "onItemAdded bag 0",
                            "OnTradeOperationFinished Pedlar bag 0"));

    // Slot 1 of the bag was emptied above. A sale from a slot without an item ends without even a
    // failure event.
    game.Run(TradingModule_SellProduct{"Pedlar", "bag", 1, 1});
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

TEST(Trading, ThePartsOfAPriceTakeSlotsOfTheirOwn) {
    Playthrough game;
    game.Fill("Pedlar", {{"Sword", 1, 50}, Fresh, Fresh});
    game.Fill("bag", {{"Wood", 4, 1}, {"Stone", 3, 1}, Fresh});
    game.Run(TradingModule_BuyProduct{"Pedlar", "bag", 0, 1});
    // The sword's own slot does not serve for the price, so a trader needs a free slot for each
    // part that cannot join a stack.
    EXPECT_EQ(game.SlotsOf("Pedlar"), (Slots{{std::nullopt, 0, 50}, {"Wood", 3, 9}, {"Stone", 2, 1}}));
    EXPECT_EQ(game.SlotsOf("bag"), (Slots{{"Wood", 1, 1}, {"Stone", 1, 1}, {"Sword", 1, 50}}));
}

TEST(Trading, AFailedPurchaseMovesNothingAndSaysWhy) {
    struct Case {
        Slots Stock;
        Slots Bag;
        int32_t Amount;
        TradingModule::TradeStatus Status;
        DefinitionPages Pages;
    };
    const StorageSlotState wood{"Wood", 5, 9};
    const StorageSlotState sword{"Sword", 1, 50};
    const StorageSlotState riches{"Coin", MaxInt32, 1};
    const DefinitionPages woodTwice{{"TradingProductsPrices", R"([
        {"ProductId": "Blade", "PriceItemId": "Wood", "PriceItemCount": 2},
        {"ProductId": "Blade", "PriceItemId": "Wood", "PriceItemCount": 2}])"}};
    // The order of the checks shows in the cases that fail in two ways: money first, then room for
    // the price, then the stock, then room for the goods. Six of five wood reports NoPlaceForPrice
    // when the trader has no free slot, and NotEnoughProducts when there is one. The capped price
    // of 1 << 30 units counts as too high even for a purse of MaxInt32 coins. In the last case
    // both price rows draw on the same five wood.
    const Case cases[] = {
        {{wood}, {{"Coin", 3, 1}}, 1, NotEnoughMoney},
        {{wood}, {riches}, 6, NoPlaceForPrice},
        {{wood, Fresh}, {riches}, 6, NotEnoughProducts},
        {{wood, Fresh}, {riches}, 5, NoPlaceForProduct},
        {{wood, Fresh}, {riches, Fresh}, 0, NotEnoughProducts},
        {{wood, Fresh}, {riches, Fresh}, -1, NotEnoughProducts},
        {{wood, Fresh}, {riches, Fresh}, 1 << 30, NotEnoughMoney},
        {{sword, Fresh}, {wood, {"Stone", 5, 1}, Fresh}, 1, NoPlaceForPrice},
        {{sword, Fresh}, {wood, Fresh}, 1, NotEnoughMoney, woodTwice},
    };
    for (const Case& trade : cases) {
        // The reference points into the array, so the difference is the index of the case and
        // names it in a failure message.
        SCOPED_TRACE(&trade - cases);
        Playthrough game(SampleDefinitions(trade.Pages));
        game.Fill("Pedlar", trade.Stock);
        game.Fill("bag", trade.Bag);
        game.Run(TradingModule_BuyProduct{"Pedlar", "bag", 0, trade.Amount});
        EXPECT_THAT(game.TakeEvents(), ElementsAre("OnTradeOperationFinished Pedlar bag " +
                                                   std::to_string(static_cast<int>(trade.Status))));
        EXPECT_EQ(game.SlotsOf("Pedlar"), trade.Stock);
        EXPECT_EQ(game.SlotsOf("bag"), trade.Bag);
    }
}

} // namespace
