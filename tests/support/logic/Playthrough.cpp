/*
 * Runs commands against the shared logic and turns what the rules announce into lines of text that
 * a test can compare. Run wraps a command in a container, stamps it with the simulated time and
 * the next serial number, logs and executes it, then lets the scheduled actions run. Start builds
 * the logic for the constructor, Restart and Load alike, and subscribes to the module events again
 * each time. The command log, the collected events and the clock live outside the logic, so they
 * carry over a restart.
 */
#include "support/logic/Playthrough.h"

#include "base/UtcClock.h"
#include "core/sharedlogic/runtime/DefaultStateFactory.h"
#include "rules/StateLists.h"
#include "rules/hero/ExpirienceModule.h"
#include "rules/progress/TowerDefenseModule.h"
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModule.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"

namespace {

// The space goes in front of each part, so that parts can be joined to the event's name without a
// separator.
std::string Describe(const std::string& text) {
    return " " + text;
}

// The cast lets enums through as well as numbers. A fraction is cut off, and true becomes " 1".
std::string Describe(auto number) {
    return " " + std::to_string(static_cast<int32_t>(number));
}

// The count comes before the item: 10 Wood and 5 Stone give " 10 Wood 5 Stone", and an empty list
// adds nothing.
std::string Describe(const std::vector<ResourceInvestData>& resources) {
    std::string text;
    for (const ResourceInvestData& resource : resources)
        text += Describe(resource.Count) + Describe(*resource.ItemId);
    return text;
}

} // namespace

S::UserProfile NewProfile(const Guid& playerId) {
    return DefaultStateFactory().MakeDefaultState(playerId);
}

Playthrough::Playthrough(std::shared_ptr<Definitions> definitions, S::UserProfile profile)
    : _definitions(std::move(definitions)) {
    // Moves the time by nothing but installs the clock source, so the logic is already built under
    // the simulated time.
    Wait({});
    Start(std::move(profile));
}

CommandResult Playthrough::Run(int32_t commandId, Bytes arguments) {
    const S::CommandContainer container{.CommandId = commandId, .CommandData = std::move(arguments)};
    // The serial number is read before the command runs, as the logic's last one plus 1. The entry
    // is logged first, whatever the result will be.
    _commandLog.push_back(
        {_now.Ticks(), _logic->CommandSerialNumber() + 1, Serializer::Serialize(container)});
    CommandResult result = _logic->Execute(_commandLog.back());
    // Deferred work is run before returning, so its events can be taken right after Run.
    _logic->OnExecuteScheduled().Raise();
    _logic->ExecuteOrderedScheduledActions();
    return result;
}

void Playthrough::Wait(TimeSpan time) {
    _now += time;
    // The source holds a copy of the time, not a pointer to this object. It therefore has to be
    // set again after each move.
    DeviceClock::SetSource([now = _now] { return now; });
}

void Playthrough::Restart() {
    Start(SavedProfile());
}

void Playthrough::Fill(const std::string& storageId, const std::vector<StorageSlotState>& slots) {
    // The old storage goes first, so neither its size nor its contents remain. Two slots give a
    // storage of size 2, filled at 0 and 1.
    Run(S::StorageModule_DropStorage{storageId});
    Run(S::StorageModule_CreateStorage{storageId, static_cast<int32_t>(slots.size())});
    for (int32_t index = 0; const StorageSlotState& slot : slots)
        Run(S::StorageModule_Insert{slot.ItemId, slot.Stack, slot.Durability, storageId, index++});
    _events.clear();
}

std::vector<StorageSlotState> Playthrough::SlotsOf(const std::string& storageId) {
    // Reads the serialised state and not the live module, so a change that fails to be saved shows
    // up here.
    const auto state = Saved<StorageModuleState>("StorageModule");
    return CopyOf(FindElement(state.Storages, &StorageState::Id, storageId)).value().Slots.value();
}

S::UserProfile Playthrough::SavedProfile() {
    return Serializer::Deserialize<S::UserProfile>(_logic->SerializedState());
}

void Playthrough::Start(S::UserProfile profile) {
    // Ends the life of the previous modules, and with them the references that Module gave out and
    // the subscriptions made on them.
    _logic = std::make_unique<SharedLogicCore>(std::move(profile), _definitions);
    RecordEvents();
}

void Playthrough::RecordEvents() {
    // Both lambdas are generic, so one helper serves events of any signature whose arguments have
    // a Describe.
    const auto record = [this](const char* name, auto& event) {
        event.Subscribe(this, [this, name](const auto&... arguments) {
            // The fold begins with the name, so an event without arguments is recorded as its name
            // alone.
            _events.push_back((std::string(name) + ... + Describe(arguments)));
        });
    };

    auto& breakables = Module<BreakableObjectsModule>();
    record("OnBreakObject", breakables.OnBreakObject);
    record("OnRenewObject", breakables.OnRenewObject);

    auto& world = Module<WorldModule>();
    record("OnLocationInitialized", world.OnLocationInitialized);

    auto& buildings = Module<BuildingsModule>();
    record("OnBuildingBuilt", buildings.OnBuildingBuilt);
    record("OnBuildingChanged", buildings.OnBuildingChanged);
    record("OnResourcesInvest", buildings.OnResourcesInvest);
    // The word in front tells these apart from the hero's events of the same names below.
    record("building onLevelUp", buildings.onLevelUp);
    record("building onLevelChanged", buildings.onLevelChanged);
    record("building onExpirienceChanged", buildings.onExpirienceChanged);

    auto& storage = Module<StorageModule>();
    record("onSlotChanged", storage.onSlotChanged);
    record("onSlotClear", storage.onSlotClear);
    record("onItemBroke", storage.onItemBroke);
    record("onItemAdded", storage.onItemAdded);
    record("onSlotsStack", storage.onSlotsStack);
    record("onSlotsSplit", storage.onSlotsSplit);
    record("onSlotMove", storage.onSlotMove);
    record("onSlotsSwap", storage.onSlotsSwap);
    record("onItemTransferedExternal", storage.onItemTransferedExternal);
    record("onStorageDrop", storage.onStorageDrop);

    auto& towerDefense = Module<TowerDefenseModule>();
    record("OnLevelChanged", towerDefense.OnLevelChanged);

    auto& experience = Module<ExpirienceModule>();
    record("onLevelChanged", experience.onLevelChanged);
    record("onLevelUp", experience.onLevelUp);
    record("onExpirienceChanged", experience.onExpirienceChanged);
    record("onAttributePointsChanged", experience.onAttributePointsChanged);
    record("onAttributeChanged", experience.onAttributeChanged);

    auto& trading = Module<TradingModule>();
    record("OnTraderProductsGenerated", trading.OnTraderProductsGenerated);
    record("OnTradeOperationFinished", trading.OnTradeOperationFinished);
}
