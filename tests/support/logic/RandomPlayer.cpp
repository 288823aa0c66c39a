/*
 * Plays one random step: it lets some time pass, picks a group of commands, draws their arguments
 * from short lists and small ranges, and runs one command of the group. The names mostly match the
 * sample definitions, and the results are ignored, so a refused command simply counts as a step.
 * The game and the generator are borrowed from the caller and nothing else is kept, so the same
 * seed and starting state lead to the same run.
 */
#include "support/logic/RandomPlayer.h"

#include "support/logic/Playthrough.h"

using namespace S;

namespace {

class RandomPlayer {
public:
    RandomPlayer(Playthrough& game, std::mt19937& random) : _game(game), _random(random) {}

    void Act() {
        // Between 0 and 59 whole seconds pass before the command, which then carries the new time.
        _game.Wait(TimeSpan::FromSeconds(Number(60)));
        // The number of cases is the weight: changing the world and moving items get two chances
        // in eight, the others one each.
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
    // Gives 0 to limit - 1, so the limit must not be 0. A plain remainder depends on the generator
    // alone, whereas the results of uniform_int_distribution differ between standard libraries.
    int32_t Number(size_t limit) { return static_cast<int32_t>(_random() % limit); }
    // A name that is listed twice is twice as likely: "bag" makes up half of the storages.
    std::string OneOf(const std::vector<std::string>& names) { return names[Number(names.size())]; }
    std::string Storage() { return OneOf({"bag", "bag", "box", "Pedlar"}); }
    // The sample items have no "Junk", so some commands name an unknown item.
    std::string Item() { return OneOf({"Coin", "Wood", "Wood", "Stone", "Sword", "Arrow", "Junk"}); }
    // The same three ids that Travel gives to the buildings of a location.
    std::string Building() { return OneOf({"b0", "b1", "b2"}); }
    std::string Kind() { return OneOf({"Mill", "Mill", "Smithy", "Tower"}); }

    void RunOneOf(const auto&... commands) {
        // The commands are all built, but one is run. With 2 to skip, the first two see 2 and 1,
        // the third sees 0 and runs, and the rest see negative numbers.
        int32_t skipped = Number(sizeof...(commands));
        ((skipped-- == 0 ? void(_game.Run(commands)) : void()), ...);
    }

    void ShapeStorages() {
        const std::string storage = Storage();
        const StorageModule_CreateStorage create{storage, 6};
        // Creation has four chances in seven, so there is mostly a storage to work on. The other
        // size is 3 to 7, which may shrink or widen the usual 6.
        RunOneOf(create, create, create, create, StorageModule_AlternateStorage{storage, 3 + Number(5)},
                 StorageModule_DropStorage{storage}, EquipmentModule_RememberDefaultAquired{storage});
    }

    void MoveItems() {
        const std::string storage = Storage();
        const std::string other = Storage();
        const std::string item = Item();
        // Each draw has its own statement, which fixes their order; among the arguments of a
        // single call the order would be left to the compiler. Slots reach 4 and targets 5, within
        // a storage of 6 but beyond one of 3.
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
        // The slot also decides the refresh flag, which is true for 0, one time in four.
        const int32_t slot = Number(4);
        const int32_t amount = 1 + Number(3);
        RunOneOf(TradingModule_TryRefreshTraderProducts{"Pedlar", slot == 0},
                 TradingModule_BuyProduct{"Pedlar", "bag", slot, amount},
                 TradingModule_SellProduct{"Pedlar", "bag", slot, amount});
    }

    void GainExperience() {
        const auto attribute = static_cast<UnitAttributes>(Number(4));
        // Zero is drawn too. The first command gets 0, 60, 120 or 180 points, on either side of
        // the 100 that the sample asks for level 2.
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
        // Both buildings draw their id on their own, so one time in three the location holds the
        // same id twice.
        const WorldModule_InitializeLocation enter{
            LocationState{place, std::vector<BreakableObjectState>{{{"oak"}, "Oak"}},
                          std::vector<BuildingState>{{{Building()}, Kind()}, {{Building()}, Kind()}}}};
        RunOneOf(enter, PlayerModule_GoToLocation{place}, TowerDefenseModule_CompleteSubLevel{},
                 TowerDefenseModule_FailSubLevel{}, AnalyticsModule_SetRateUsPassed{place == "Camp"});
    }

    void ChangeTheWorld() {
        const std::string building = Building();
        const std::string kind = Kind();
        // The experience is 0 to 14, around the 10 that the sample Mill needs for level 2.
        RunOneOf(BreakableObjectsModule_BreakObject{"oak"}, BreakableObjectsModule_RenewObject{"oak"},
                 BuildingsModule_InvestAllAvailableResources{"bag", building},
                 BuildingsModule_BuildBuilding{building}, BuildingsModule_ChangeBuildingDef{building, kind},
                 BuildingsModule_ConsumeExpririence{building, Number(15)});
    }

    Playthrough& _game;
    std::mt19937& _random;
};

} // namespace

void ActAtRandom(Playthrough& game, std::mt19937& random) {
    RandomPlayer(game, random).Act();
}
