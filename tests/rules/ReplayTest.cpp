#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModuleState.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"
#include "support/logic/Playthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int CommandCount = 4000;

template <class Module>
Bytes BytesOf(Playthrough& game) {
    return game.Module<Module>().SerializedState();
}

// Sends all 41 commands at random, with arguments that mostly hit something.
class RandomPlayer {
public:
    explicit RandomPlayer(Playthrough& game) : _game(game) {}

    void Act() {
        _game.Wait(TimeSpan::FromSeconds(Number(60)));
        switch (Number(8)) {
        case 0:
            return ShapeStorages();
        case 1:
            return GainExperience();
        case 2:
            return Travel();
        case 3:
        case 4:
            return ChangeTheWorld();
        case 5:
            return Trade();
        default:
            return MoveItems();
        }
    }

private:
    int32_t Number(size_t limit) { return static_cast<int32_t>(_random() % limit); }
    std::string OneOf(const std::vector<std::string>& names) { return names[Number(names.size())]; }
    std::string Storage() { return OneOf({"bag", "bag", "box", "Pedlar"}); }
    std::string Item() { return OneOf({"Coin", "Wood", "Wood", "Stone", "Sword", "Arrow", "Junk"}); }
    std::string Building() { return OneOf({"b0", "b1", "b2"}); }
    std::string Kind() { return OneOf({"Mill", "Mill", "Smithy", "Tower"}); }

    void RunOneOf(const auto&... commands) {
        int32_t skipped = Number(sizeof...(commands));
        ((skipped-- == 0 ? void(_game.Run(commands)) : void()), ...);
    }

    void ShapeStorages() {
        const std::string storage = Storage();
        const StorageModule_CreateStorage create{storage, 6};
        RunOneOf(create, create, create, create, StorageModule_AlternateStorage{storage, 3 + Number(5)},
                 StorageModule_DropStorage{storage}, EquipmentModule_RememberDefaultAquired{storage});
    }

    void MoveItems() {
        const std::string storage = Storage();
        const std::string other = Storage();
        const std::string item = Item();
        const int32_t slot = Number(5);
        const int32_t target = Number(6);
        const int32_t count = 1 + Number(20);
        const StorageModule_AddItem add{item, count, 3, storage, slot};
        const StorageModule_TransferInternal drag{storage, slot, target};
        RunOneOf(add, add, drag, drag, StorageModule_Insert{item, count, 1, storage, slot},
                 StorageModule_Clear{storage, slot}, StorageModule_AddStack{count, storage, slot},
                 StorageModule_RemoveStack{count, storage, slot},
                 StorageModule_AddDurability{count, storage, slot},
                 StorageModule_RemoveDurability{count, storage, slot},
                 StorageModule_TransferExternal{storage, slot, other, target});
    }

    void Trade() {
        const int32_t slot = Number(4);
        const int32_t amount = 1 + Number(3);
        RunOneOf(TradingModule_TryRefreshTraderProducts{"Pedlar", slot == 0},
                 TradingModule_BuyProduct{"Pedlar", "bag", slot, amount},
                 TradingModule_SellProduct{"Pedlar", "bag", slot, amount});
    }

    void GainExperience() {
        const auto attribute = static_cast<UnitAttributes>(Number(4));
        const int32_t n = Number(4);
        RunOneOf(
            ExpirienceModule_ConsumeExpirience{"Hero", 60 * n},
            ExpirienceModule_SpendAttributePoints{"Hero", attribute, n}, ExpirienceModule_AddLevel{"Hero", n},
            ExpirienceModule_RemoveLevel{"Hero", n}, ExpirienceModule_SetLevel{"Hero", n},
            ExpirienceModule_AddExpirience{"Hero", n}, ExpirienceModule_RemoveExpirience{"Hero", n},
            ExpirienceModule_SetExpirience{"Hero", n}, ExpirienceModule_AddAttributePoints{"Hero", n},
            ExpirienceModule_RemoveAttributePoints{"Hero", n}, ExpirienceModule_SetAttributePoints{"Hero", n},
            ExpirienceModule_AddAttribute{"Hero", attribute, n},
            ExpirienceModule_RemoveAttribute{"Hero", attribute, n},
            ExpirienceModule_SetAttribute{"Hero", attribute, n});
    }

    void Travel() {
        const std::string place = OneOf({"Camp", "Camp", "Cave"});
        const WorldModule_InitializeLocation enter{
            LocationState{place, std::vector<BreakableObjectState>{{{"oak"}, "Oak"}},
                          std::vector<BuildingState>{{{Building()}, Kind()}, {{Building()}, Kind()}}}};
        RunOneOf(enter, PlayerModule_GoToLocation{place}, TowerDefenseModule_CompleteSubLevel{},
                 TowerDefenseModule_FailSubLevel{}, AnalyticsModule_SetRateUsPassed{place == "Camp"});
    }

    void ChangeTheWorld() {
        const std::string building = Building();
        const std::string kind = Kind();
        RunOneOf(BreakableObjectsModule_BreakObject{"oak"}, BreakableObjectsModule_RenewObject{"oak"},
                 BuildingsModule_InvestAllAvailableResources{"bag", building},
                 BuildingsModule_BuildBuilding{building}, BuildingsModule_ChangeBuildingDef{building, kind},
                 BuildingsModule_ConsumeExpririence{building, Number(15)});
    }

    Playthrough& _game;
    std::mt19937 _random{2024};
};

TEST(Replay, TheSameCommandsGiveTheSameStateHoweverTheyAreRun) {
    const auto definitions = SampleDefinitions();
    const UserProfile profile = NewProfile(Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"));

    Playthrough straight(definitions, profile);
    Playthrough restarted(definitions, profile);
    RandomPlayer first(straight);
    RandomPlayer second(restarted);
    for (int i = 0; i < CommandCount; ++i) {
        first.Act();
        second.Act();
        restarted.Restart();
        ASSERT_EQ(restarted.Logic().SerializedState(), straight.Logic().SerializedState()) << "after " << i;
    }
    EXPECT_EQ(restarted.Logic().GetStateControlHash(), straight.Logic().GetStateControlHash());

    // A server replays much later, and delivers no events.
    Playthrough replayed(definitions, profile);
    replayed.Wait(TimeSpan::FromDays(400));
    replayed.Logic().ApplyCommands(straight.CommandLog());
    EXPECT_EQ(replayed.Logic().SerializedState(), straight.Logic().SerializedState());
    EXPECT_EQ(replayed.Logic().GetStateControlHash(), straight.Logic().GetStateControlHash());

    EXPECT_EQ(restarted.TakeEvents(), straight.TakeEvents());

    // The run proves little unless it reached every command.
    std::set<int32_t> commandIds;
    for (const Command& command : straight.CommandLog())
        commandIds.insert(
            Serializer::Deserialize<CommandContainer>(*command.SerializedCommandData).CommandId);
    EXPECT_EQ(commandIds.size(), 41u);
}

TEST(Replay, QueuedEventsArriveGroupedInTheOrderThatTheGameReliesOn) {
    Playthrough played;
    RandomPlayer player(played);
    for (int i = 0; i < CommandCount; ++i)
        player.Act();

    Playthrough replayed;
    replayed.Logic().ApplyCommands(played.CommandLog());
    EXPECT_THAT(replayed.TakeEvents(), IsEmpty());
    replayed.Logic().OnExecuteScheduled().Raise();

    std::vector<std::string> names;
    for (const std::string& event : replayed.TakeEvents())
        names.push_back(event.substr(0, event.find(' ', std::string_view("building ").size())));
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_THAT(names, testing::ElementsAreArray({"OnBreakObject",
                                                  "OnRenewObject",
                                                  "OnLocationInitialized",
                                                  "OnBuildingBuilt",
                                                  "OnBuildingChanged",
                                                  "OnResourcesInvest",
                                                  "building onLevelUp",
                                                  "building onLevelChanged",
                                                  "building onExpirienceChanged",
                                                  "onSlotChanged",
                                                  "onSlotClear",
                                                  "onItemBroke",
                                                  "onItemAdded",
                                                  "onSlotsStack",
                                                  "onSlotsSplit",
                                                  "onSlotMove",
                                                  "onSlotsSwap",
                                                  "onItemTransferedExternal",
                                                  "onStorageDrop",
                                                  "OnLevelChanged",
                                                  "onLevelChanged",
                                                  "onLevelUp",
                                                  "onExpirienceChanged",
                                                  "onAttributePointsChanged",
                                                  "onAttributeChanged",
                                                  "OnTraderProductsGenerated",
                                                  "OnTradeOperationFinished"}));
}

TEST(Replay, ANewProfileHasTheBytesThatTheServerExpects) {
    Playthrough game;
    const auto profile = Serializer::Deserialize<UserProfile>(game.Logic().SerializedState());
    std::vector<std::string> modules;
    for (const auto& [name, state] : *profile.ModulesDict)
        modules.push_back(name + " " + ToHex(*state));
    EXPECT_THAT(modules, ElementsAre("AnalyticsModule 91c2", "BreakableObjectsModule 90",
                                     "BuildingsModule 90", "EquipmentModule 92c090",
                                     "ExpirienceModule 92c09196c0a44865726f0100009393c0000093c0010093c00200",
                                     "PlayerModule 91c0", "RandomModule 9100", "StorageModule 92c090",
                                     "TowerDefenseModule 920100", "TradingModule 9190", "WorldModule 9190"));
}

TEST(Replay, ListsSavedAsNilReadAsEmptyAndStayNilUntilWritten) {
    Playthrough game;
    const StorageModuleState storages{std::vector<StorageState>{{"hollow"}}};
    const WorldState world{
        std::vector<LocationState>{{"Cave"}, {"Camp", {}, std::vector<BuildingState>{{{"mill"}, "Mill"}}}}};
    game.Load("StorageModule", storages);
    game.Load("WorldModule", world);
    game.Load("TradingModule", TradingModuleState{});

    game.Run(StorageModule_AddItem{"Wood", 1, 1, "hollow", 0});
    game.Run(StorageModule_AlternateStorage{"hollow", 0});
    game.Run(WorldModule_InitializeLocation{LocationState{"Cave"}});
    game.Run(PlayerModule_GoToLocation{"Camp"});
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    game.Run(BuildingsModule_InvestAllAvailableResources{"hollow", "mill"});
    EXPECT_EQ(BytesOf<StorageModule>(game), Serializer::Serialize(storages));
    EXPECT_EQ(BytesOf<WorldModule>(game), Serializer::Serialize(world));
    EXPECT_FALSE(game.Saved<TradingModuleState>("TradingModule").Traders);

    game.Run(StorageModule_AlternateStorage{"hollow", 1});
    game.Run(StorageModule_AddItem{"Wood", 1, 1, "hollow", 0});
    game.Run(BuildingsModule_InvestAllAvailableResources{"hollow", "mill"});
    game.Run(TradingModule_TryRefreshTraderProducts{"Pedlar", false});
    EXPECT_EQ(game.Module<BuildingsModule>().GetBuilding("Camp", "mill")->ResourceInvests->size(), 1u);
    EXPECT_EQ(game.Saved<TradingModuleState>("TradingModule").Traders->size(), 1u);

    game.Load("WorldModule", WorldState{});
    game.Load("StorageModule", StorageModuleState{});
    game.Run(WorldModule_InitializeLocation{LocationState{"Cave"}});
    EXPECT_EQ(game.Module<WorldModule>().Locations().size(), 1u);
    EXPECT_EQ(ToHex(BytesOf<StorageModule>(game)), "92c090");
}

TEST(Dispatch, SkipsUnknownCommandsAndFailsOnBadArguments) {
    Playthrough game;
    const int32_t hash = game.Logic().GetStateControlHash();
    const int32_t addItem = CommandCode::Of<StorageModule_AddItem>;
    game.Run(addItem + 1, {0xc1});
    game.Run(MoneyModule_BuyMoneyPacket{"Chest"});
    game.Run(addItem, {0x90});
    EXPECT_ANY_THROW(game.Run(addItem, {0xc0}));
    EXPECT_ANY_THROW(game.Run(addItem, {0x92, 0xc0, 0x05}));
    EXPECT_EQ(game.Logic().CommandSerialNumber(), 5);
    EXPECT_EQ(game.Logic().GetStateControlHash(), hash);
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

} // namespace
