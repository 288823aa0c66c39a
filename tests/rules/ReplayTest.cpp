/*
 * Checks that the game's state depends on nothing but its commands, however and whenever they are
 * run. Random players drive Playthrough games with seeded generators, and the command log of one
 * game is applied to another, after which states, control hashes and events must agree. The
 * remaining tests pin the bytes of a new profile, the handling of lists saved as nil, and the
 * dispatch of commands that are unknown or malformed.
 */
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModuleState.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"
#include "support/logic/Playthrough.h"
#include "support/logic/RandomPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Long enough for the seed in use to reach every command, which the first test checks. Lowering it
// or changing the seed can break that check and the list of event names.
constexpr int CommandCount = 4000;

template <class Module>
Bytes BytesOf(Playthrough& game) {
    return game.Module<Module>().SerializedState();
}

TEST(Replay, TheSameCommandsGiveTheSameStateHoweverTheyAreRun) {
    const auto definitions = SampleDefinitions();
    const UserProfile profile = NewProfile(Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"));

    Playthrough straight(definitions, profile);
    Playthrough restarted(definitions, profile);
    std::mt19937 first(2024);
    // A copy, because each game needs its own generator in the same state. With a shared one the
    // two games would be given different commands.
    std::mt19937 second = first;
    for (int i = 0; i < CommandCount; ++i) {
        ActAtRandom(straight, first);
        ActAtRandom(restarted, second);
        // Restarting after each command loses whatever a module keeps outside its saved state, so
        // such a value shows up as a difference at once.
        restarted.Restart();
        // Stops at the first difference, as all later ones would only follow from it.
        ASSERT_EQ(restarted.Logic().SerializedState(), straight.Logic().SerializedState()) << "after " << i;
    }
    EXPECT_EQ(restarted.Logic().GetStateControlHash(), straight.Logic().GetStateControlHash());

    // A server replays much later, and delivers no events.
    Playthrough replayed(definitions, profile);
    // Moves this game's clock 400 days on before the replay. A rule that read the present time
    // instead of the time in the log would now give another state.
    replayed.Wait(TimeSpan::FromDays(400));
    replayed.Logic().ApplyCommands(straight.CommandLog());
    EXPECT_EQ(replayed.Logic().SerializedState(), straight.Logic().SerializedState());
    EXPECT_EQ(replayed.Logic().GetStateControlHash(), straight.Logic().GetStateControlHash());

    // The events of the restarted game span all its restarts, so none may be lost or raised twice
    // on the way.
    EXPECT_EQ(restarted.TakeEvents(), straight.TakeEvents());

    // The run proves little unless it reached every command.
    std::set<int32_t> commandIds;
    // The log holds commands in serialized form, so each has to be unpacked to learn its id.
    for (const Command& command : straight.CommandLog())
        commandIds.insert(
            Serializer::Deserialize<CommandContainer>(*command.SerializedCommandData).CommandId);
    // The number of commands in the id table of the record tests. It grows with each command added
    // there, and the random player has to learn that command too.
    EXPECT_EQ(commandIds.size(), 41u);
}

TEST(Replay, QueuedEventsArriveGroupedInTheOrderThatTheGameReliesOn) {
    Playthrough played;
    std::mt19937 random(2024);
    for (int i = 0; i < CommandCount; ++i)
        ActAtRandom(played, random);

    Playthrough replayed;
    // Applying a log only queues the events, which is why the list is still empty here. Raise then
    // delivers them grouped by kind, not in the order in which they happened.
    replayed.Logic().ApplyCommands(played.CommandLog());
    EXPECT_THAT(replayed.TakeEvents(), IsEmpty());
    replayed.Logic().OnExecuteScheduled().Raise();

    std::vector<std::string> names;
    // Cuts off the arguments. The search for the space starts at index 9, the length of the
    // prefix, so "building onLevelUp" stays whole. This needs names of at least nine characters;
    // "onLevelUp" just fits.
    for (const std::string& event : replayed.TakeEvents())
        names.push_back(event.substr(0, event.find(' ', std::string_view("building ").size())));
    // Only neighbours are merged, so a name that returned after another group would be listed
    // twice and fail the test. The comparison heeds case: OnLevelChanged and onLevelChanged are
    // different events.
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
    // The state is a profile that holds the bytes of each module under its name, so it is unpacked
    // once and the inner bytes are compared as they are. A changed default shows up in the line of
    // its own module.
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
    // The storage has no slot list, Cave has neither of its lists, and the mill in Camp has no
    // list of investments.
    const StorageModuleState storages{std::vector<StorageState>{{"hollow"}}};
    const WorldState world{
        std::vector<LocationState>{{"Cave"}, {"Camp", {}, std::vector<BuildingState>{{{"mill"}, "Mill"}}}}};
    game.Load("StorageModule", storages);
    game.Load("WorldModule", world);
    game.Load("TradingModule", TradingModuleState{});

    // Each of these commands meets an absent list and finds nothing to do. None may turn the nil
    // into an empty list, since that would change the saved bytes.
    game.Run(StorageModule_AddItem{"Wood", 1, 1, "hollow", 0});
    game.Run(StorageModule_AlternateStorage{"hollow", 0});
    game.Run(WorldModule_InitializeLocation{LocationState{"Cave"}});
    // The two commands after the next line's kind of target name no location, so the player has to
    // be in Camp, where the mill stands.
    game.Run(PlayerModule_GoToLocation{"Camp"});
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    game.Run(BuildingsModule_InvestAllAvailableResources{"hollow", "mill"});
    EXPECT_EQ(BytesOf<StorageModule>(game), Serializer::Serialize(storages));
    EXPECT_EQ(BytesOf<WorldModule>(game), Serializer::Serialize(world));
    EXPECT_FALSE(game.Saved<TradingModuleState>("TradingModule").Traders);

    // Now there is something to write. The storage gets a slot, the slot gets wood, and the mill
    // takes it, which creates its list with one entry. Refreshing an unknown trader likewise
    // creates the list of traders.
    game.Run(StorageModule_AlternateStorage{"hollow", 1});
    game.Run(StorageModule_AddItem{"Wood", 1, 1, "hollow", 0});
    game.Run(BuildingsModule_InvestAllAvailableResources{"hollow", "mill"});
    game.Run(TradingModule_TryRefreshTraderProducts{"Pedlar", false});
    EXPECT_EQ(game.Module<BuildingsModule>().GetBuilding("Camp", "mill")->ResourceInvests->size(), 1u);
    EXPECT_EQ(game.Saved<TradingModuleState>("TradingModule").Traders->size(), 1u);

    // The same one level higher, with the lists of locations and storages themselves left out. The
    // storage bytes end up as those of a new profile.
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
    // 0xc1 is never valid MessagePack, so this passes only if the arguments of an unknown command
    // are not decoded.
    game.Run(addItem + 1, {0xc1});
    game.Run(MoneyModule_BuyMoneyPacket{"Chest"});
    // An empty array is valid: all arguments keep their defaults, and without a storage the
    // command does nothing.
    game.Run(addItem, {0x90});
    // A nil in place of the record, and below it a number in place of the item's name, are errors.
    EXPECT_ANY_THROW(game.Run(addItem, {0xc0}));
    EXPECT_ANY_THROW(game.Run(addItem, {0x92, 0xc0, 0x05}));
    // All five commands count, the two that threw included, while the hash stays as it was.
    EXPECT_EQ(game.Logic().CommandSerialNumber(), 5);
    EXPECT_EQ(game.Logic().GetStateControlHash(), hash);
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

} // namespace
