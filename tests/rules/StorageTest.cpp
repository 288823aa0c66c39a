/*
 * Checks how storage commands change slots, which events they raise, and what happens at the
 * edges: full stacks, amounts near the int32 limits, bad indices and absent storages. Fill
 * prepares a storage, commands run against it, and slots and events are then compared exactly, so
 * a superfluous event fails a test as well. A slot is written as item, stack and durability. The
 * last test covers the memory of default equipment, which refers to storages by name but is saved
 * apart from them.
 */
#include "rules/Arithmetic.h"
#include "rules/hero/EquipmentModule.h"
#include "rules/storage/StorageModule.h"
#include "support/logic/Playthrough.h"

#include <gmock/gmock.h>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Slots = std::vector<StorageSlotState>;
using Plan = std::vector<StorageSlotData>;

// Two kinds of empty slot that differ only in durability, 0 or 1. They are saved differently, so
// the tests keep them apart.
const StorageSlotState Fresh{std::nullopt, 0, 0};
const StorageSlotState Cleared{std::nullopt, 0, 1};

TEST(Storage, IsCreatedOnceResizedAndDropped) {
    Playthrough game;
    game.Fill("bag", {{"Wood", 3, 9}, Fresh, {"Stone", 1, 1}});
    // The bag exists already, and that is found out before the capacity is looked at. For a new
    // storage -1 would throw.
    game.Run(StorageModule_CreateStorage{"bag", -1});
    // Shrinking cuts off the stone for good: growing back to three gives a cleared slot.
    game.Run(StorageModule_AlternateStorage{"bag", 2});
    game.Run(StorageModule_AlternateStorage{"bag", 3});
    EXPECT_EQ(game.SlotsOf("bag"), (Slots{{"Wood", 3, 9}, Fresh, Cleared}));
    // A negative capacity counts as zero here, unlike at creation.
    game.Run(StorageModule_AlternateStorage{"bag", -4});
    EXPECT_THAT(game.SlotsOf("bag"), IsEmpty());
    EXPECT_THAT(game.TakeEvents(), IsEmpty());

    game.Run(StorageModule_DropStorage{"bag"});
    // The second drop finds nothing, so there is only one event.
    game.Run(StorageModule_DropStorage{"bag"});
    EXPECT_FALSE(game.Module<StorageModule>().StorageExists("bag"));
    EXPECT_THAT(game.TakeEvents(), ElementsAre("onStorageDrop bag"));
}

TEST(Storage, NegativeIndicesAndImpossibleCapacitiesThrow) {
    Playthrough game;
    game.Fill("bag", {{"Wood", 3, 9}});
    EXPECT_THROW(game.Run(StorageModule_CreateStorage{"box", -1}), std::out_of_range);
    EXPECT_THROW(game.Run(StorageModule_CreateStorage{"box", INT32_MAX}), std::out_of_range);
    EXPECT_THROW(game.Run(StorageModule_AlternateStorage{"bag", INT32_MAX}), std::out_of_range);
    EXPECT_THROW(game.Run(StorageModule_AlternateStorage{"bag", 10'001}), std::out_of_range);
    // The failed creations must not leave a storage behind.
    EXPECT_FALSE(game.Module<StorageModule>().StorageExists("box"));
    EXPECT_THROW(game.Run(StorageModule_Clear{"bag", -1}), std::out_of_range);
    EXPECT_THROW(game.Run(StorageModule_TransferInternal{"bag", 0, -1}), std::out_of_range);
    EXPECT_THROW(game.Run(StorageModule_TransferInternal{"bag", -1, 0}), std::out_of_range);
    EXPECT_THROW(game.Module<StorageModule>().GetData("bag", -1), std::out_of_range);

    // An index past the end gives empty data, whereas a negative one throws.
    EXPECT_EQ(game.Module<StorageModule>().GetData("bag", 1), ItemData{});
    // The absent storage settles the answer before the negative index is looked at.
    EXPECT_TRUE(game.Module<StorageModule>().IsEmpty("box", -1));
    game.Run(StorageModule_AddItem{"Wood", 1, 1, "bag", 1});
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

// Each of these stops at a check before the one that would throw, and a server replaying it must agree.
TEST(Storage, MalformedCommandsStopAtTheirFirstFailingCheck) {
    Playthrough game;
    game.Fill("bag", {{"Wood", 3, 9}, Fresh});
    game.Fill("chest", {Fresh});
    const Bytes before = game.Module<StorageModule>().SerializedState();

    // The order of the checks is the rule here. An absent storage comes before the capacity.
    EXPECT_NO_THROW(game.Run(StorageModule_AlternateStorage{"box", 20'000}));
    // Slot 1 is empty, which ends the command before the negative target is used. In the next one,
    // target 2 lies past the end, which ends it before the negative source is.
    EXPECT_NO_THROW(game.Run(StorageModule_TransferInternal{"bag", 1, -1}));
    EXPECT_NO_THROW(game.Run(StorageModule_TransferInternal{"bag", -1, 2}));
    EXPECT_NO_THROW(game.Run(StorageModule_TransferInternal{"box", -1, -2}));
    // The same order between storages: an empty source, a target past the end and an absent target
    // storage each come first.
    EXPECT_NO_THROW(game.Run(StorageModule_TransferExternal{"bag", 1, "chest", -1}));
    EXPECT_NO_THROW(game.Run(StorageModule_TransferExternal{"bag", -1, "chest", 1}));
    EXPECT_NO_THROW(game.Run(StorageModule_TransferExternal{"bag", -1, "box", 0}));
    EXPECT_EQ(game.Module<StorageModule>().SerializedState(), before);
    EXPECT_THAT(game.TakeEvents(), IsEmpty());

    Playthrough replayed;
    // The log has to rebuild the bag and the chest too, or the states could not be equal.
    ASSERT_NO_THROW(replayed.Logic().ApplyCommands(game.CommandLog()));
    EXPECT_EQ(replayed.Logic().SerializedState(), game.Logic().SerializedState());
    EXPECT_EQ(replayed.Logic().GetStateControlHash(), game.Logic().GetStateControlHash());
}

// Runs a command on a bag of one slot.
template <class Record>
void ExpectSlot(const StorageSlotState& before, const Record& command, const StorageSlotState& after,
                const std::vector<std::string>& events) {
    // Names the command and the slot, since a failure would otherwise point into this helper for
    // all callers alike.
    SCOPED_TRACE(std::string(Record::TypeName) + " on " + testing::PrintToString(before));
    Playthrough game;
    game.Fill("bag", {before});
    game.Run(command);
    EXPECT_EQ(game.SlotsOf("bag"), Slots{after});
    EXPECT_EQ(game.TakeEvents(), events);
}

const std::string Changed = "onSlotChanged bag 0";
const std::string Added = "onItemAdded bag 0";

TEST(Storage, StacksStayWithinTheirLimits) {
    const StorageSlotState wood{"Wood", 18, 7};
    // Adding an item overwrites the slot as told, with no limit on the stack and no regard for the
    // wood in it.
    ExpectSlot(wood, StorageModule_AddItem{"Junk", 99, 3, "bag", 0}, {"Junk", 99, 3}, {Changed, Added});
    ExpectSlot(wood, StorageModule_Insert{std::nullopt, 2, 3, "bag", 0}, {std::nullopt, 2, 3}, {Changed});
    ExpectSlot(wood, StorageModule_Clear{"bag", 0}, Cleared, {Changed, "onSlotClear bag 0"});
    // Clearing an empty slot does nothing, so its durability stays 0 and no event is raised.
    ExpectSlot(Fresh, StorageModule_Clear{"bag", 0}, Fresh, {});

    // Wood stacks up to 20. The sum of 18 and MaxInt32 must not overflow on its way to that limit,
    // and 18 - 30 stops at 0 but keeps the item.
    ExpectSlot(wood, StorageModule_AddStack{MaxInt32, "bag", 0}, {"Wood", 20, 7}, {Changed, Added});
    ExpectSlot(wood, StorageModule_AddStack{-30, "bag", 0}, {"Wood", 0, 7}, {Changed, Added});
    // A sword stacks to 1, so nothing is added, yet the events are raised all the same.
    ExpectSlot({"Sword", 1, 5}, StorageModule_AddStack{1, "bag", 0}, {"Sword", 1, 5}, {Changed, Added});
    ExpectSlot({"Coin", 5, 1}, StorageModule_AddStack{MaxInt32, "bag", 0}, {"Coin", MaxInt32, 1},
               {Changed, Added});
    ExpectSlot({"Junk", 1, 1}, StorageModule_AddStack{1, "bag", 0}, {"Junk", 1, 1}, {});

    // Taking 19 from 18 empties the slot and drops the item but keeps durability 7, so the result
    // is neither fresh nor cleared.
    ExpectSlot(wood, StorageModule_RemoveStack{19, "bag", 0}, {std::nullopt, 0, 7}, {Changed});
    // A negative amount removes nothing and must not add to the stack, though the change is still
    // reported.
    ExpectSlot(wood, StorageModule_RemoveStack{MinInt32, "bag", 0}, wood, {Changed});
}

TEST(Storage, WornItemsBreakOneAtATime) {
    // Removing durability passes wood over without an event, while adding it works and stops at
    // wood's full 9.
    ExpectSlot({"Wood", 1, 7}, StorageModule_RemoveDurability{9, "bag", 0}, {"Wood", 1, 7}, {});
    ExpectSlot({"Wood", 1, 7}, StorageModule_AddDurability{MaxInt32, "bag", 0}, {"Wood", 1, 9}, {Changed});
    ExpectSlot({"Sword", 1, 4}, StorageModule_RemoveDurability{3, "bag", 0}, {"Sword", 1, 1}, {Changed});
    ExpectSlot({"Sword", 1, 4}, StorageModule_RemoveDurability{MinInt32, "bag", 0}, {"Sword", 1, 4},
               {Changed});
    // 4 - 10 falls below zero, so the only sword breaks and leaves a fresh slot.
    ExpectSlot({"Sword", 1, 4}, StorageModule_RemoveDurability{10, "bag", 0}, Fresh,
               {Changed, "onItemBroke bag 0 Sword"});
    // With durability at 0, even an amount of 0 breaks one arrow; the other stays.
    ExpectSlot({"Arrow", 2, 0}, StorageModule_RemoveDurability{0, "bag", 0}, {"Arrow", 1, 0},
               {Changed, "onItemBroke bag 0 Arrow"});
}

struct Drag {
    Slots Before; // source, target
    Slots After;
    // Empty if the drag is to raise nothing. Drags between storages leave it out, as their events
    // are the same in each case.
    std::string Event;
};

TEST(Storage, ADragWithinAStorageSplitsMovesMergesOrSwaps) {
    // 2 * 8388608 + 1 = 16777217 is the first whole number that a 32-bit float cannot hold.
    // Rounded to 16777216, its half is 8388608, so the source keeps one coin more. An exact half
    // rounded up, as with the wood, would give the target the extra coin.
    constexpr int32_t half = 1 << 23;
    // Onto an empty slot a stack of 7 splits into 3 that stay and 4 that go, and the new stack
    // gets full durability 9; a sword moves whole and keeps its own. On a stack of the same item,
    // 15 + 18 = 33 fills the target to 20 and leaves 13. A target that is already full, or holds
    // another item, is swapped.
    const Drag drags[] = {
        {{{"Wood", 7, 2}, Fresh}, {{"Wood", 3, 2}, {"Wood", 4, 9}}, "onSlotsSplit bag 0 1"},
        {{{"Wood", 1, 2}, Fresh}, {{std::nullopt, 0, 2}, {"Wood", 1, 9}}, "onSlotsSplit bag 0 1"},
        {{{"Coin", 2 * half + 1, 1}, Fresh},
         {{"Coin", half + 1, 1}, {"Coin", half, 1}},
         "onSlotsSplit bag 0 1"},
        {{{"Sword", 1, 4}, Fresh}, {Cleared, {"Sword", 1, 4}}, "onSlotMove bag 0 1"},
        {{{"Wood", 15, 2}, {"Wood", 18, 3}}, {{"Wood", 13, 2}, {"Wood", 20, 3}}, "onSlotsStack bag 1 0"},
        {{{"Wood", 2, 2}, {"Wood", 18, 3}}, {Cleared, {"Wood", 20, 3}}, "onSlotsStack bag 1 0"},
        {{{"Coin", MaxInt32, 1}, {"Coin", 5, 1}},
         {{"Coin", 5, 1}, {"Coin", MaxInt32, 1}},
         "onSlotsStack bag 1 0"},
        {{{"Wood", 2, 2}, {"Wood", 20, 3}}, {{"Wood", 20, 3}, {"Wood", 2, 2}}, "onSlotsSwap bag 0 1"},
        {{{"Wood", 2, 2}, {"Junk", 1, 4}}, {{"Junk", 1, 4}, {"Wood", 2, 2}}, "onSlotsSwap bag 0 1"},
        {{{"Junk", 2, 2}, Fresh}, {{"Junk", 2, 2}, Fresh}, ""},
        {{Fresh, {"Wood", 2, 2}}, {Fresh, {"Wood", 2, 2}}, ""},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(testing::PrintToString(drag.Before));
        Playthrough game;
        game.Fill("bag", drag.Before);
        // A drag onto the slot itself must change nothing and raise nothing, or the comparisons
        // below would fail.
        game.Run(StorageModule_TransferInternal{"bag", 0, 0});
        game.Run(StorageModule_TransferInternal{"bag", 0, 1});
        EXPECT_EQ(game.SlotsOf("bag"), drag.After);
        if (drag.Event.empty())
            EXPECT_THAT(game.TakeEvents(), IsEmpty());
        else
            EXPECT_THAT(game.TakeEvents(), ElementsAre("onSlotChanged bag 1", Changed, drag.Event));
    }
}

TEST(Storage, ADragBetweenStoragesNeverSplits) {
    // Wood lands on an empty slot whole and with its durability 2, where a drag within a storage
    // would split it. Two swords stay where they are, since the target is full, and are not
    // swapped; the events are raised even so.
    const Drag drags[] = {
        {{{"Wood", 7, 2}, Fresh}, {Cleared, {"Wood", 7, 2}}},
        {{{"Wood", 7, 2}, {"Sword", 1, 4}}, {{"Sword", 1, 4}, {"Wood", 7, 2}}},
        {{{"Wood", 15, 2}, {"Wood", 18, 3}}, {{"Wood", 13, 2}, {"Wood", 20, 3}}},
        {{{"Wood", 2, 2}, {"Wood", 18, 3}}, {Cleared, {"Wood", 20, 3}}},
        {{{"Sword", 1, 4}, {"Sword", 1, 9}}, {{"Sword", 1, 4}, {"Sword", 1, 9}}},
        {{{"Coin", MaxInt32, 1}, {"Coin", 5, 1}}, {{"Coin", 5, 1}, {"Coin", MaxInt32, 1}}},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(testing::PrintToString(drag.Before));
        Playthrough game;
        // The source is slot 0 and the target slot 1, so that mixed-up indices would show.
        game.Fill("bag", {drag.Before[0], Fresh});
        game.Fill("box", {Fresh, drag.Before[1]});
        // Naming the same storage twice does nothing, even though slot 1 is free.
        game.Run(StorageModule_TransferExternal{"bag", 0, "bag", 1});
        game.Run(StorageModule_TransferExternal{"bag", 0, "box", 1});
        EXPECT_EQ((Slots{game.SlotsOf("bag")[0], game.SlotsOf("box")[1]}), drag.After);
        // Here the source reports first, the reverse of a drag within a storage.
        EXPECT_THAT(game.TakeEvents(),
                    ElementsAre(Changed, "onSlotChanged box 1", "onItemTransferedExternal bag box 0 1"));
    }
}

TEST(Storage, PlansPreferTheLargestStacks) {
    Playthrough game;
    game.Fill("bag", {Fresh, {"Wood", 15, 1}, {"Wood", 18, 1}, {"Wood", 20, 1}, {"Wood", 18, 1}});
    const StorageModule& storage = game.Module<StorageModule>();
    StorageSlotData one;
    Plan plan;

    // The answer for a single slot is true if any part fits. Slot 1 has room for 5 of the 10 and
    // is chosen, although slots 2 and 4 hold larger stacks.
    EXPECT_TRUE(storage.CheckCanStore("Wood", 10, "bag", one.index, one.count));
    EXPECT_EQ(one, (StorageSlotData{1, 5}));
    EXPECT_TRUE(storage.CheckCanStore("Sword", 3, "bag", one.index, one.count));
    EXPECT_EQ(one, (StorageSlotData{0, 1}));
    EXPECT_FALSE(storage.CheckCanStore("Junk", 1, "bag", one.index, one.count));
    EXPECT_EQ(one, (StorageSlotData{-1, 0}));

    // A plan fills the largest stacks with room first, the lower index first among equals, and
    // empty slots last: 2 + 2 + 5 + 3 = 12.
    EXPECT_TRUE(storage.CheckCanStore("Wood", 12, "bag", plan));
    EXPECT_EQ(plan, (Plan{{2, 2}, {4, 2}, {1, 5}, {0, 3}}));
    // An empty slot takes 20 of the 21. The answer is false, but the plan still lists what would
    // fit, and nothing of the previous plan remains.
    EXPECT_FALSE(storage.CheckCanStore("Stone", 21, "bag", plan));
    EXPECT_EQ(plan, (Plan{{0, 20}}));

    EXPECT_TRUE(storage.CheckCanSpend("Wood", 45, "bag", one.index, one.count));
    EXPECT_EQ(one, (StorageSlotData{3, 20}));
    // Spending starts at the largest stack as well: 20 + 18 + 7 = 45, with the last one taken in
    // part.
    EXPECT_TRUE(storage.CheckCanSpend("Wood", 45, "bag", plan));
    EXPECT_EQ(plan, (Plan{{3, 20}, {2, 18}, {4, 7}}));
    EXPECT_EQ(storage.GetSumStack("bag", "Wood"), 71);
    EXPECT_FALSE(storage.CheckCanSpend("Wood", 72, "bag"));
    // Nothing can be spent from any existing storage, even without such an item, but not from an
    // absent one.
    EXPECT_TRUE(storage.CheckCanSpend("Stone", 0, "bag"));
    EXPECT_FALSE(storage.CheckCanSpend("Stone", 0, "box"));

    // A stack of 0 still counts as wood and gets its line in the plan, after the larger one.
    game.Fill("dregs", {{"Wood", 0, 1}, {"Wood", 2, 1}});
    EXPECT_FALSE(storage.CheckCanSpend("Wood", 3, "dregs", plan));
    EXPECT_EQ(plan, (Plan{{1, 2}, {0, 0}}));

    game.Fill("hoard", {{"Coin", MaxInt32, 1}, {"Coin", 1, 1}});
    // The total is one more than an int32 holds, and it throws instead of wrapping round.
    EXPECT_THROW(storage.GetSumStack("hoard", "Coin"), std::overflow_error);
}

TEST(Equipment, DefaultsAreRememberedOnceAndOutliveTheStorage) {
    Playthrough game;
    // Without a storage of that name nothing is remembered.
    game.Run(EquipmentModule_RememberDefaultAquired{"worn"});
    EXPECT_FALSE(game.Module<EquipmentModule>().DefaultIsAquired("worn"));

    game.Fill("worn", {Fresh});
    game.Run(EquipmentModule_RememberDefaultAquired{"worn"});
    game.Run(EquipmentModule_RememberDefaultAquired{"worn"});
    // The mark is kept in the equipment's own state, so it outlasts the storage, and the second
    // command above must not have added another entry.
    game.Run(StorageModule_DropStorage{"worn"});
    EXPECT_TRUE(game.Module<EquipmentModule>().DefaultIsAquired("worn"));
    EXPECT_EQ(game.Saved<EquipmentModuleState>("EquipmentModule").Heroes->size(), 1u);
}

} // namespace
