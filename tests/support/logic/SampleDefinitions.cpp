/*
 * Builds the definitions that tests of the rules run on, from pages of JSON text held in memory.
 * The sample pages go in first and the caller's pages after them, so a test can change one table
 * and keep the rest. The random player draws its names from the same tables, so an id that is
 * renamed here must be renamed there too.
 */
#include "support/logic/SampleDefinitions.h"

namespace {

// Each page is an array of rows, and rows refer to other pages by id: the trader Pedlar has the
// pool Wares, which offers the product Logs, which is the item Wood. An id must be spelled alike
// wherever it occurs. The levels of the hero and of TDLevels are out of order, 2, 4, 3 and 2, 1,
// 3, so code that takes the row's position for the level gets wrong answers. Many rows leave
// fields out, as Coin does with its stack limit, which brings the default values into play.
const DefinitionPages SamplePages{
    {"Heroes", R"([{"UnitId": "Hero"}])"},
    {"HeroesLeveling", R"([
        {"Level": 2, "ExpRequired": 100, "AttributePoints": 2},
        {"Level": 4, "ExpRequired": 100, "AttributePoints": 1},
        {"Level": 3, "ExpRequired": 150}])"},
    {"Items", R"([
        {"Id": "Coin", "CanStack": true, "Durability": 1},
        {"Id": "Wood", "CanStack": true, "StackLimit": 20, "Durability": 9, "SellPrice": 3},
        {"Id": "Stone", "CanStack": true, "StackLimit": 20, "Durability": 1, "SellPrice": 5},
        {"Id": "Sword", "StackLimit": 5, "CanBreak": true, "Durability": 50, "SellPrice": 40},
        {"Id": "Arrow", "CanStack": true, "StackLimit": 10, "CanBreak": true, "Durability": 2,
         "SellPrice": 6, "SellOnlyFullStack": true}])"},
    {"BreakableObjects", R"([
        {"Id": "Oak", "Renewable": true, "RenewCooldown": 5},
        {"Id": "Boulder"}])"},
    {"Buildings", R"([{"Id": "Mill"}, {"Id": "Smithy"}, {"Id": "Tower", "HolyTreeLvlRequired": 2}])"},
    {"BuildingsCost", R"([
        {"BuildingId": "Mill", "Level": 1, "ItemId": "Wood", "Count": 10},
        {"BuildingId": "Mill", "Level": 1, "ItemId": "Stone", "Count": 5},
        {"BuildingId": "Mill", "Level": 2, "ItemId": "Wood", "Count": 20},
        {"BuildingId": "Mill", "Level": 3, "ItemId": "Wood", "Count": 25},
        {"BuildingId": "Smithy", "Level": 1, "ItemId": "Stone", "Count": 2},
        {"BuildingId": "Tower", "Level": 1, "ItemId": "Stone", "Count": 1}])"},
    {"BuildingsLeveling", R"([
        {"BuildingId": "Mill", "Level": 2, "ExpRequired": 10},
        {"BuildingId": "Mill", "Level": 3, "ExpRequired": 20, "HolyTreeLvlRequired": 2},
        {"BuildingId": "DEFAULT", "Level": 4, "ExpRequired": 40}])"},
    {"BuildingsLockers", R"([{"BuildingId": "Smithy", "BuildingLockerId": "Mill"}])"},
    {"TDLevels", R"([
        {"Level": 2, "SubLevelsCount": 2},
        {"Level": 1, "SubLevelsCount": 2},
        {"Level": 3, "SubLevelsCount": 2}])"},
    {"Traders", R"([
        {"TraderId": "Pedlar", "ProdutsAmountMin": 2, "ProdutsAmountMax": 3, "Margin": 1.5, "RefreshPeriod": 1}])"},
    {"TradersPools", R"([{"TraderId": "Pedlar", "PoolId": "Wares"}])"},
    {"TradingPoolsProducts", R"([
        {"PoolId": "Wares", "ProductId": "Logs", "Weight": 0.1, "AmountMin": 5, "AmountMax": 20},
        {"PoolId": "Wares", "ProductId": "Purse", "AlwaysInPool": true, "AmountMin": 100, "AmountMax": 200},
        {"PoolId": "Wares", "ProductId": "Rubble", "Weight": 0.3, "AmountMin": 1, "AmountMax": 10},
        {"PoolId": "Wares", "ProductId": "Blade", "Weight": 0.2, "AmountMin": 1, "AmountMax": 1},
        {"PoolId": "Wares", "ProductId": "Quiver", "Weight": 0.4, "AmountMin": 10, "AmountMax": 10}])"},
    {"TradingProducts", R"([
        {"ProductId": "Purse", "ItemId": "Coin"},
        {"ProductId": "Logs", "ItemId": "Wood"},
        {"ProductId": "Rubble", "ItemId": "Stone"},
        {"ProductId": "Blade", "ItemId": "Sword"},
        {"ProductId": "Quiver", "ItemId": "Arrow"}])"},
    {"TradingProductsPrices", R"([
        {"ProductId": "Blade", "PriceItemId": "Wood", "PriceItemCount": 2},
        {"ProductId": "Blade", "PriceItemId": "Stone", "PriceItemCount": 1}])"},
};

} // namespace

std::shared_ptr<Definitions> SampleDefinitions(const DefinitionPages& replacements) {
    // A new object for each call, so tests do not share definitions.
    auto definitions = std::make_shared<Definitions>();
    definitions->ReplacePages(SamplePages);
    // Must come second, or the sample would overwrite the caller's pages. With the empty default
    // the sample stays as it is.
    definitions->ReplacePages(replacements);
    return definitions;
}
