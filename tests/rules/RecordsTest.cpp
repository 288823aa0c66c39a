/*
 * Pins the MessagePack bytes of command and state records and the numeric ids of the commands.
 * Saves and command logs hold both, so a failure here means that existing data would be read
 * differently, and the expected values are not to be adjusted to the code. Most checks serialize a
 * record and compare its hex text; some go the other way and read bytes that are short, unknown or
 * malformed.
 */
#include "core/sharedlogic/codecs/CommandCode.h"
#include "formats/MessagePack.h"
#include "rules/CommandRecords.h"
#include "rules/hero/ExpirienceModuleState.h"
#include "rules/world/EntityStateFormatter.h"

#include <gmock/gmock.h>

using namespace S;
using MessagePack::Deserialize;

namespace {

std::string HexOf(const auto& record) {
    return ToHex(MessagePack::Serialize(record));
}

// Keys 3 to 19 of an entity.
std::string Gap() {
    // Both ends count, so 19 - 3 + 1 = 17 nils. Members are stored by position, and a key without
    // a member still takes up its place.
    return ToHex(Bytes(17, 0xc0));
}

TEST(RuleRecords, KeepTheBytesOfExistingSaves) {
    // A command with arguments is an array that opens with a nil at key 0: here three elements for
    // two arguments, nil, "s1" and 30. A command without arguments is an empty array, as the tower
    // defense one shows.
    EXPECT_EQ(HexOf(StorageModule_CreateStorage{"s1", 30}), "93c0a273311e");
    EXPECT_EQ(HexOf(StorageModule_AddItem{"a", 1, 2, "b", 3}), "96c0a1610102a16203");
    EXPECT_EQ(HexOf(TradingModule_TryRefreshTraderProducts{"t1", true}), "93c0a27431c3");
    EXPECT_EQ(HexOf(ExpirienceModule_AddAttribute{std::nullopt, UnitAttributes::Agility, 1}), "94c0c00201");
    EXPECT_EQ(HexOf(TowerDefenseModule_FailSubLevel{}), "90");
    // An absent location is a nil, while the lists of the next record are present but empty and
    // become 90. The two must not be confused, since each is read back as what it was.
    EXPECT_EQ(HexOf(WorldModule_InitializeLocation{}), "92c0c0");
    EXPECT_EQ(HexOf(WorldModule_InitializeLocation{
                  LocationState{"L1", std::vector<BreakableObjectState>{}, std::vector<BuildingState>{}}}),
              "92c093a24c319090");
    // The header dc0018 announces 24 elements: three for the entity's own keys 0 to 2, 17 nils,
    // and four for the building's keys 20 to 23.
    EXPECT_EQ(HexOf(BuildingState{{"g", 1, 2}, "d", std::vector<ResourceInvestData>{{"i1", 300}}, 3, 4}),
              "dc0018a1670102" + Gap() + "a164" + "9192a26931cd012c" + "0304");

    // The array ends after the experience. Members beyond its end keep their defaults, so a
    // shorter record can still be read and its attribute list stays absent.
    const auto hero = Deserialize<HeroState>(Bytes{0x94, 0xc0, 0xa1, 'A', 1, 2});
    EXPECT_EQ(hero.Expirience, 2);
    EXPECT_FALSE(hero.Attributes);
}

TEST(RuleRecords, AnEntityOfEitherKindIsTaggedWithItsKey) {
    // An entity is written as a pair of kind and body, with kind 1 for a breakable object and 2
    // for a building. The body of the tree has 3 + 17 + 1 = 21 elements, hence dc0015.
    const AnyEntityState tree = BreakableObjectState{{"g", 1, 2}, "d"};
    const std::vector<AnyEntityState> entities{tree, {}, BuildingState{{"h"}, "e"}};
    EXPECT_EQ(HexOf(tree), "9201dc0015a1670102" + Gap() + "a164");
    // The list includes an entity of no kind, which has to survive the round trip as well.
    EXPECT_EQ(MessagePack::Clone(entities), entities);

    // An unknown kind is passed over whole, and the building after it is read.
    EXPECT_EQ(Deserialize<std::vector<AnyEntityState>>(Bytes{0x92, 0x92, 3, 0x92, 1, 2, 0x92, 2, 0x90}),
              (std::vector<AnyEntityState>{{}, BuildingState{}}));
    // A kind without a body is an error, unlike an unknown kind.
    EXPECT_THROW(Deserialize<AnyEntityState>(Bytes{0x91, 1}), MessagePackError);
}

// Ids are what a command log stores, and an unknown id is skipped without an error. A changed id
// would therefore drop the command from a replay in silence. A new command needs a line here.
TEST(RuleRecords, KeepTheCommandIdsThatTheServerKnows) {
    // The ids are signed in the code but written unsigned here, as many of them exceed the largest
    // int32.
    const std::pair<int32_t, uint32_t> ids[] = {
        {CommandCode::Of<AnalyticsModule_SetRateUsPassed>, 0xB4159E08},
        {CommandCode::Of<BreakableObjectsModule_BreakObject>, 0xEE89A826},
        {CommandCode::Of<BreakableObjectsModule_RenewObject>, 0x235D7D79},
        {CommandCode::Of<BuildingsModule_BuildBuilding>, 0x76D96F55},
        {CommandCode::Of<BuildingsModule_ChangeBuildingDef>, 0xB4C584F8},
        {CommandCode::Of<BuildingsModule_ConsumeExpririence>, 0x907CCE19},
        {CommandCode::Of<BuildingsModule_InvestAllAvailableResources>, 0x78EDD69D},
        {CommandCode::Of<EquipmentModule_RememberDefaultAquired>, 0xBDC29071},
        {CommandCode::Of<ExpirienceModule_AddAttribute>, 0x343BF987},
        {CommandCode::Of<ExpirienceModule_AddAttributePoints>, 0x7F483C4D},
        {CommandCode::Of<ExpirienceModule_AddExpirience>, 0x38A8D948},
        {CommandCode::Of<ExpirienceModule_AddLevel>, 0xA4000866},
        {CommandCode::Of<ExpirienceModule_ConsumeExpirience>, 0xC3ADB22E},
        {CommandCode::Of<ExpirienceModule_RemoveAttribute>, 0xA08BCF9A},
        {CommandCode::Of<ExpirienceModule_RemoveAttributePoints>, 0x34AFC90B},
        {CommandCode::Of<ExpirienceModule_RemoveExpirience>, 0x087EB47D},
        {CommandCode::Of<ExpirienceModule_RemoveLevel>, 0x67EB2070},
        {CommandCode::Of<ExpirienceModule_SetAttribute>, 0x65858550},
        {CommandCode::Of<ExpirienceModule_SetAttributePoints>, 0x5642CEA5},
        {CommandCode::Of<ExpirienceModule_SetExpirience>, 0xAF62E639},
        {CommandCode::Of<ExpirienceModule_SetLevel>, 0x54901F11},
        {CommandCode::Of<ExpirienceModule_SpendAttributePoints>, 0x1C865F04},
        {CommandCode::Of<PlayerModule_GoToLocation>, 0x94E6A8FA},
        {CommandCode::Of<StorageModule_AddDurability>, 0x2751FFC8},
        {CommandCode::Of<StorageModule_AddItem>, 0x06420D5B},
        {CommandCode::Of<StorageModule_AddStack>, 0xABEC7AF7},
        {CommandCode::Of<StorageModule_AlternateStorage>, 0xE9BD167E},
        {CommandCode::Of<StorageModule_Clear>, 0xA1883B16},
        {CommandCode::Of<StorageModule_CreateStorage>, 0xAAA5B10E},
        {CommandCode::Of<StorageModule_DropStorage>, 0x97F64F61},
        {CommandCode::Of<StorageModule_Insert>, 0x689E1190},
        {CommandCode::Of<StorageModule_RemoveDurability>, 0xC73676CC},
        {CommandCode::Of<StorageModule_RemoveStack>, 0x5B5006FF},
        {CommandCode::Of<StorageModule_TransferExternal>, 0xF166FDE3},
        {CommandCode::Of<StorageModule_TransferInternal>, 0xC83459F1},
        {CommandCode::Of<TowerDefenseModule_CompleteSubLevel>, 0x866BF88C},
        {CommandCode::Of<TowerDefenseModule_FailSubLevel>, 0x60F08B2A},
        {CommandCode::Of<TradingModule_BuyProduct>, 0x427FE4DF},
        {CommandCode::Of<TradingModule_SellProduct>, 0x873A2936},
        {CommandCode::Of<TradingModule_TryRefreshTraderProducts>, 0x035A20F9},
        {CommandCode::Of<WorldModule_InitializeLocation>, 0xCCAA7E1C},
    };
    // The cast keeps the bits, so a negative id compares equal to its hex form.
    for (const auto& [actual, expected] : ids)
        EXPECT_EQ(static_cast<uint32_t>(actual), expected);
}

} // namespace
