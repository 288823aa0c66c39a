/*
 * Checks that the definition pages agree with one another, with the files they name and with the
 * rules of the game. Simple references are compared as sets of column values taken straight from
 * the JSON, while costs, traders and waves are checked on the parsed definitions. The set helpers
 * give nothing for a page that is not shipped and leave out empty cells, so an optional reference
 * may stay blank but a filled one must lead somewhere.
 */
#include "core/sharedlogic/definitions/Definitions.h"
#include "ContentFiles.h"
#include "app/resources/AssetsContainer.h"
#include "app/scene/HeroProvider.h"
#include "world/night/TowerDefenseContainer.h"

#include <fmt/core.h>

#include <map>

using testing::Contains;
using testing::IsSubsetOf;

namespace {

const Definitions& Defs() {
    return *Resolve<Definitions>();
}

TEST_F(ContentTest, EveryPageAndColumnIsOneThatTheGameReadsAndNoRowRepeats) {
    for (const std::string& path : JsonFiles("Definitions")) {
        // Cuts off the folder, so "Definitions/Items" becomes "Items", the form in which Rows and
        // ReplacePages take a page.
        const std::string page = path.substr(path.find('/') + 1);
        if (page.starts_with("Localization/"))
            continue;
        std::set<std::string> rows;
        // Gathered over all rows of the page, since a row may leave cells out. For a column "Id"
        // the probe below is [{"Id": {}}]: a known column must throw on an object as its value, so
        // one that loads quietly is one that nothing reads.
        std::set<std::string_view> columns;
        for (const JsonView row : Rows(page)) {
            // The whole text of the row is compared, so two rows that differ in a single cell are
            // not repeats.
            EXPECT_TRUE(rows.insert(row.Text()).second) << page << row.Text();
            for (const JsonMember& cell : row.Members())
                columns.insert(cell.Name);
        }
        // The parser passes over what it does not know, and refuses a nonsensical cell in what it does.
        for (const std::string_view column : columns)
            EXPECT_ANY_THROW(Definitions().ReplacePages({{page, fmt::format(R"([{{"{}": {{}}}}])", column)}}))
                << page << column;
    }
}

TEST_F(ContentTest, EveryIdNamesARow) {
    const auto items = Column({"Items"}, "Id");
    // An empty set is a subset of any other, so this makes sure that the page was read at all.
    EXPECT_GE(items.size(), 30u);
    EXPECT_THAT(Column({"BuildingsCost", "EqpArmor", "EqpDefault", "EqpItems", "EqpTool", "EqpWeapon",
                        "ItemsPerks", "Loot", "ShopsItems", "TradingProducts"},
                       "ItemId"),
                IsSubsetOf(items));
    EXPECT_THAT(Column({"Refineries", "BreakableObjects"}, "ResourceId"), IsSubsetOf(items));
    EXPECT_THAT(Column({"Refineries", "Harvesting"}, "ProductId"), IsSubsetOf(items));
    EXPECT_THAT(Column({"TradingProductsPrices"}, "PriceItemId"), IsSubsetOf(items));

    auto units = Column({"Units"}, "Id");
    auto buildings = Column({"Buildings"}, "Id");
    // Rows may name the default in place of a unit or a building, though it has no row of its own
    // that must exist.
    units.emplace(Keywords::DEFAULT);
    buildings.emplace(Keywords::DEFAULT);
    EXPECT_THAT(Column({"Heroes", "TDWaves", "UnitsAttacks", "UnitsAttributes", "UnitsLoot", "UnitsSkills"},
                       "UnitId"),
                IsSubsetOf(units));
    // The subset check above would also pass without a default row, so its presence is asked for
    // separately.
    EXPECT_THAT(Column({"UnitsAttributes"}, "UnitId"), Contains(Keywords::DEFAULT));
    EXPECT_THAT(Column({"BuildingsCost", "BuildingsLeveling", "BuildingsLockers"}, "BuildingId"),
                IsSubsetOf(buildings));
    EXPECT_THAT(Column({"BuildingsLockers"}, "BuildingLockerId"), IsSubsetOf(buildings));

    // Both pages together are the allowed values, as an attack may be found in either one.
    EXPECT_THAT(Column({"EqpWeapon", "UnitsAttacks"}, "AttackId"),
                IsSubsetOf(Column({"MeleeAttacks", "ProjectileAttacks"}, "Id")));
    EXPECT_THAT(Column({"UnitsSkills"}, "SkillId"),
                IsSubsetOf(Column({"SkillsActive", "SkillsPassive"}, "Id")));
    EXPECT_THAT(Column({"SkillsActive", "SkillsPassive"}, "Class"),
                IsSubsetOf(Column({"SkillsMetas"}, "Class")));
    EXPECT_THAT(Column({"ItemsPerks", "PerksVFX"}, "PerkId"),
                IsSubsetOf(Column({"PerksActive", "PerksPassive"}, "Id")));
    // Equality works both ways: a perk class without a meta row fails, and so does a meta row that
    // no perk uses. The skills above are checked in one direction only.
    EXPECT_EQ(Column({"PerksActive", "PerksPassive"}, "Class"), Column({"PerksMetas"}, "Class"));
    EXPECT_THAT(Column({"EqpDefault"}, "SlotId"), IsSubsetOf(Column({"EqpSlots"}, "Id")));
    EXPECT_THAT(Column({"Loot", "UnitsLoot", "BreakablesLoot"}, "MapId"),
                IsSubsetOf(Column({"LootMaps"}, "Id")));
    EXPECT_THAT(Column({"BreakablesLoot"}, "ObjectId"), IsSubsetOf(Column({"BreakableObjects"}, "Id")));
    // A trader without a pool fails here as well as a pool for an unknown trader; the test of the
    // traders' coins relies on finding a pool for each.
    EXPECT_EQ(Column({"TradersPools"}, "TraderId"), Column({"Traders"}, "TraderId"));
    EXPECT_EQ(Column({"TradersPools"}, "PoolId"), Column({"TradingPoolsProducts"}, "PoolId"));
    EXPECT_THAT(Column({"TradingPoolsProducts", "TradingProductsPrices"}, "ProductId"),
                IsSubsetOf(Column({"TradingProducts"}, "ProductId")));
}

TEST_F(ContentTest, EveryFileNameAndIconOfARowExists) {
    // Each entry pairs the names from a column with the folder that is put before them, so
    // "Models/Items/" and a name make one resource path.
    const std::pair<std::set<std::string>, std::string> files[] = {
        {Column({"Items"}, "ModelFilename"), "Models/Items/"},
        {Column({"EqpWeapon", "EqpTool"}, "ModelFilename"), "Models/Weapons/"},
        {Column({"Units"}, "ModelFilename"), "Models/Units/"},
        {Column({"Units"}, "BasePrefabName"), "Entities/Units/"},
        {Column({"ProjectileAttacks"}, "ProjectilePrefabName"), "Entities/Projectiles/"},
        {Column({"PerksVFX"}, "File"), "Entities/SpecialEffects/"},
        {Column({"TDWaves"}, "AIController"), "AI/UnitsAI/"},
    };
    for (const auto& [names, folder] : files) {
        for (const std::string& name : names)
            EXPECT_TRUE(Resources::Exists(folder + name)) << folder << name;
    }

    const auto assets = Resolve<AssetsContainer>();
    // An item that shows the default icon counts as having none of its own.
    for (const ItemDef& item : Defs().ItemDefs)
        EXPECT_NE(assets->ItemIcon(item.IconKey), assets->DefaultItemIcon()) << item.Id;
}

TEST_F(ContentTest, BuildingCostsRiseAndEachHigherLevelHasItsRow) {
    // Keyed by building and item, then by level. The inner map keeps the levels in rising order,
    // which the comparison of neighbours needs.
    std::map<std::pair<std::string, std::string>, std::map<int, int>> costs;
    for (const BuildingCostDef& cost : Defs().BuildingCostDefs) {
        // A second row for the same building, item and level makes emplace return false. The extra
        // parentheses keep the macro from splitting its argument at the comma between the braces.
        EXPECT_TRUE((costs[{cost.BuildingId, cost.ItemId}].emplace(cost.Level, cost.Count).second))
            << cost.BuildingId;
        // Level 1 is where a building begins, so it needs no levelling row.
        EXPECT_TRUE(cost.Level == 1 ||
                    Defs().BuildingLevelingDefs.FindIf([&](const BuildingLevelingDef& row) {
                        return row.BuildingId == cost.BuildingId && row.Level == cost.Level;
                    }))
            << cost.BuildingId << cost.Level;
    }
    for (const auto& [key, byLevel] : costs) {
        // The exchange hands back the previous count and stores this one. Counts of 5, 8, 8
        // compare 5 > 0, 8 > 5 and 8 > 8, so the last fails; starting from 0 also rules out a
        // first cost of nothing.
        int before = 0;
        for (const auto& [level, count] : byLevel)
            EXPECT_GT(count, std::exchange(before, count)) << key.first << ' ' << key.second << ' ' << level;
    }
}

TEST_F(ContentTest, EveryTraderCanPayAndCoinsAreAsTheRulesExpect) {
    for (const TraderDef& trader : Defs().TraderDefs) {
        EXPECT_GT(trader.Margin, 0);
        const std::string& pool =
            Defs().TraderPoolDefs.Find(&TraderPoolDef::TraderId, trader.TraderId)->PoolId;
        // The coin has to be in the pool at all times, not merely be one of the products that may
        // turn up.
        EXPECT_TRUE(Defs().TradingPoolProductDefs.FindIf([&](const TradingPoolProductDef& row) {
            return row.PoolId == pool && row.ProductId == "Coin" && row.AlwaysInPool;
        })) << trader.TraderId;
    }
    const ItemDef& coin = Defs().ItemDefDict.At("Coin");
    EXPECT_TRUE(coin.CanStack && coin.StackLimit <= 0 && coin.Durability == 1 && coin.SmashProfit == 1);
}

TEST_F(ContentTest, EveryNightHasWavesAndThoseOfOnePathNeverOverlap) {
    for (const TDLevelDef& level : Defs().TDLevelDefs) {
        // A level that gives no count of nights still has one, number 0.
        for (int night = 0; night < std::max(level.SubLevelsCount, 1); ++night) {
            SCOPED_TRACE(fmt::format("level {}, night {}", level.Level, night));
            auto waves = Defs().TDWaveDefs.WhereIf(
                [&](const TDWaveDef& wave) { return wave.Level == level.Level && wave.SubLevel == night; });
            EXPECT_FALSE(waves.empty());
            // In order of their start, a single pass can compare each wave with the one before it
            // on the same path.
            std::ranges::sort(waves, {}, &TDWaveDef::EnableDelay);

            std::map<std::string, float> busyUntil;
            for (const TDWaveDef* wave : waves) {
                EXPECT_TRUE(Resolve<TowerDefenseContainer>()->FindPath(wave->Path)) << wave->Path;
                EXPECT_TRUE(Resolve<ITeamsProvider>()->GetTeamWithName(wave->Team)) << wave->Team;
                // The first wave of a path is compared with 0. After that, a wave of 10 units that
                // starts at 5 with pauses of 2 keeps its path busy until 5 + 10 * 2.05 = 25.5, and
                // the next may not start sooner.
                EXPECT_GE(wave->EnableDelay, busyUntil[wave->Path]) << wave->Path;
                // Each pause may last a frame longer than it says.
                busyUntil[wave->Path] = wave->EnableDelay + static_cast<float>(wave->UnitsCount) *
                                                                (wave->DelayBetweenUnits + 0.05f);
            }
        }
    }
}

TEST_F(ContentTest, MetaRowsHaveNoGapsAndShotsPassThroughBystanders) {
    const auto expectNoGap = [](const TraitMetaDef& meta) {
        const auto names = meta.Parameters();
        // Filled names must all come before the empty ones: "a", "b", "" passes, while "a", "",
        // "b" has a gap.
        EXPECT_TRUE(std::ranges::is_partitioned(names, [](const std::string& name) { return !name.empty(); }))
            << meta.Class;
    };
    std::ranges::for_each(Defs().SkillMetaDefs, expectNoGap);
    std::ranges::for_each(Defs().PerkMetaDefs, expectNoGap);
    for (const RangeAttackDef& attack : Defs().RangeAttackDefs)
        EXPECT_FALSE(attack.Collides) << attack.Id;
}

} // namespace
