/*
 * Follows definition data from a single JSON cell to whole tables. The DefsParser tests fix how a
 * cell's text becomes a number, flag, enumeration or row; the Definitions tests then replace pages
 * of such rows and look at the tables through a container, by direct comparison and through files
 * in a folder. Two guarantees matter to callers: rows already handed out survive an update, and an
 * update with a bad page changes nothing.
 */
#include "core/sharedlogic/definitions/Definitions.h"

#include "base/Files.h"
#include "core/di/Container.h"
#include "core/sharedlogic/definitions/CommonModule.h"
#include "core/sharedlogic/definitions/DefinitionsFolder.h"
#include "core/sharedlogic/definitions/DefsParser.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "support/base/TemporaryFolder.h"
#include "support/logic/SampleDefinitions.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

template <class T>
T Cell(std::string_view json) {
    // Starts from the zero value, which is what an empty cell is expected to give.
    T value{};
    DefsParser::PopulateObject(json, value);
    return value;
}

TEST(DefsParser, ReadsAnyCellThroughItsText) {
    // A quoted number may have spaces around it and a plus sign, and 7.0 counts as whole.
    for (const char* seven : {"7", "7.0", R"("7")", R"(" +7 ")"})
        EXPECT_EQ(Cell<int32_t>(seven), 7) << seven;
    // A fraction is refused instead of rounded, 2147483648 is one more than int32_t can hold, and
    // group separators are not accepted.
    for (const char* wrong : {"7.5", R"("7.5")", "2147483648", R"("1,000")", "true", "[7]"})
        EXPECT_THROW(Cell<int32_t>(wrong), JsonError) << wrong;
    for (const char* empty : {"null", R"("")"}) {
        EXPECT_EQ(Cell<int32_t>(empty), 0);
        EXPECT_EQ(Cell<double>(empty), 0);
        EXPECT_EQ(Cell<bool>(empty), false);
        EXPECT_EQ(Cell<std::string>(empty), "");
        EXPECT_EQ(Cell<EqpSlotTypes>(empty), EqpSlotTypes::ANY);
    }

    EXPECT_EQ(Cell<float>(R"("1.5")"), 1.5f);
    EXPECT_EQ(Cell<float>("0.1"), 0.1f);
    EXPECT_THROW(Cell<float>(R"("1,5")"), JsonError);
    EXPECT_TRUE(Cell<bool>(R"("TRUE")"));
    EXPECT_THROW(Cell<bool>(R"("yes")"), JsonError);
    // A number keeps its spelling as text, but a flag comes out capitalised.
    EXPECT_EQ(Cell<std::string>("0.25"), "0.25");
    EXPECT_EQ(Cell<std::string>("true"), "True");
}

TEST(DefsParser, ReadsEnumerationsByExactNameOrNumber) {
    EXPECT_EQ(Cell<EqpSlotTypes>(R"("NONE")"), EqpSlotTypes::NONE);
    EXPECT_EQ(Cell<EqpSlotTypes>(R"("42")"), EqpSlotTypes{42});
    // Names separated by commas are combined into one value.
    EXPECT_EQ(Cell<EqpSlotTypes>(R"("Weapon, Body")"), EqpSlotTypes{3});
    EXPECT_THROW(Cell<EqpSlotTypes>(R"("weapon")"), JsonError);
    EXPECT_EQ(DefsParser::ToText(EqpSlotDef{"Hand", EqpSlotTypes::Weapon}),
              R"({"Id":"Hand","Type":"Weapon"})");
}

TEST(DefsParser, WritesALoneElementBareButDoesNotReadItBack) {
    EXPECT_THAT(Cell<std::vector<int32_t>>("[1, 2]"), ElementsAre(1, 2));
    EXPECT_EQ(DefsParser::ToText(std::vector<int32_t>{}), "[]");
    EXPECT_EQ(DefsParser::ToText(std::vector{4}), "4");
    // ToText is therefore no storage format for lists: the bare 4 it writes for one element cannot
    // be parsed as a list.
    EXPECT_THROW(Cell<std::vector<int32_t>>("4"), JsonError);
}

TEST(DefsParser, KeepsDefaultsAndIgnoresUnknownColumns) {
    const auto attacks =
        Cell<std::vector<RangeAttackDef>>(R"([{"Id": "Bow", "Notes": [1], "ProjectileArc": ""}])");
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].Id, "Bow");
    // An absent column leaves the default of the row, whereas one that is present but empty
    // overwrites it with zero, as the next check of ProjectileArc shows.
    EXPECT_EQ(attacks[0].Cooldown, 0.3f);
    EXPECT_EQ(attacks[0].ProjectileArc, 0);

    const auto perk = Cell<PassivePerkDef>(R"({"Class": "Heal", "Param0": 5, "Param9": "last"})");
    // The parameters always fill ten places, so Param9 stays last although the columns between are
    // absent.
    EXPECT_THAT(perk.Parameters(), ElementsAre("5", "", "", "", "", "", "", "", "", "last"));

    const auto unit =
        Cell<UnitDef>(R"({"SpiritBasic": 10, "SpiritInc": 3, "AgilityBasic": 1, "AgilityInc": 2})");
    // Growth starts after level 1: 10 + 3 x (3 - 1) = 16. Level 0 is not raised to 1, so Agility
    // gives 1 - 2 = -1, the same number an unknown attribute yields.
    EXPECT_EQ(unit.GetAttribute(UnitAttributes::Spirit, 3), 16);
    EXPECT_EQ(unit.GetAttribute(UnitAttributes::Agility, 0), -1);
    EXPECT_EQ(unit.GetAttribute(UnitAttributes{4}, 3), -1);
}

TEST(Definitions, AnUpdateReachesInjectedTablesAndSparesTheRowsHandedOut) {
    const auto definitions = SampleDefinitions();
    Container container;
    // The tables must be registered before BuildUp, which injects them into the module. The
    // handler on OnErrorLog turns an injection error into a test failure.
    Definitions::RegisterTables(definitions, container);
    CommonModule all;
    container.OnErrorLog.Subscribe(&container, [](const std::string& error) { ADD_FAILURE() << error; });
    container.BuildUp(&all);
    const auto items = container.Resolve<DefDict<ItemDef>>();
    // Held across the update on purpose: the reference must stay valid and keep the old price.
    const ItemDef& oldWood = items->At("Wood");

    // A page replaces its whole table, so Stone disappears. The unknown page is skipped before its
    // text is parsed, as "?" is not JSON.
    definitions->ReplacePages({{"Items", R"([{"Id": "Wood", "SellPrice": 99}])"}, {"Unknown", "?"}});
    EXPECT_EQ(oldWood.SellPrice, 3);
    // The list and the dictionary must lead to the very same row, and the module sees it without a
    // new injection.
    EXPECT_EQ(&items->At("Wood"), all.items->Find(&ItemDef::SellPrice, 99));
    EXPECT_THROW(items->At("Stone"), std::out_of_range);
    EXPECT_THAT(definitions->DifferingTables(*SampleDefinitions()), ElementsAre("ItemDefs", "ItemDefDict"));
}

TEST(Definitions, OneBadPageStopsTheWholeUpdate) {
    // In turn: a repeated Id, a text in a number column, a null row, JSON that breaks off, and an
    // empty TDLevels page.
    const std::pair<const char*, const char*> badPages[] = {
        {"Items", R"([{"Id": "Wood"}, {"Id": "Wood"}])"},
        {"Items", R"([{"Id": "Wood"}, {"SellPrice": "dear"}])"},
        {"Items", R"([null])"},
        {"Items", R"([{"Id": )"},
        {"TDLevels", "[]"},
    };
    for (const auto& [name, text] : badPages) {
        const auto definitions = SampleDefinitions();
        // The Heroes page comes first and is fine by itself, yet it must not be applied when the
        // next page fails.
        EXPECT_ANY_THROW(definitions->ReplacePages({{"Heroes", "[]"}, {name, text}})) << text;
        EXPECT_THAT(definitions->DifferingTables(*SampleDefinitions()), IsEmpty()) << text;
    }
}

TEST(Definitions, LoadFromAFolderOfPages) {
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "ProjectileAttacks.json", R"([{"Id": "Bow"}])");
    ReplaceFile(folder.Path() / "Localization/Common.json", R"([{"Id": "Yes", "fr_FR": "Oui"}])");
    Definitions definitions;
    LocalizationDefContainer texts;
    // Both loads read the same folder, and each container picks out the pages it knows.
    DefinitionsFolder::Load(folder.Path(), definitions);
    DefinitionsFolder::Load(folder.Path(), texts);
    EXPECT_EQ(definitions.RangeAttackDefs[0].Id, "Bow");
    EXPECT_EQ(texts.LocalizationDef[0].fr_FR, "Oui");

    ReplaceFile(folder.Path() / "Items.json", R"([{}, {"Durability": "x"}])");
    // The error names the page and the path in it; rows count from 0, so /1 is the second.
    EXPECT_THAT([&] { DefinitionsFolder::Load(folder.Path(), definitions); },
                ThrowsMessage<JsonError>(HasSubstr("Items at /1/Durability")));
    EXPECT_THROW(DefinitionsFolder::Load(folder.Path() / "missing", definitions), std::runtime_error);
}

} // namespace
