/*
 * Brings a headless game to a late state by sending it the shared-logic commands, not by writing
 * the state directly. The constructor starts the engine in the camp and runs a few frames, since
 * the commands need the modules and the camp's state to be there. PlayForLong then wins nights,
 * breaks objects, builds and fills the bag, and a last frame follows.
 */
#include "LateGame.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/scene/Clock.h"
#include "rules/world/WorldModule.h"
#include "startup/Launch.h"

namespace Send = SharedLogicCommand;

namespace {

constexpr int BagSlots = 20;
constexpr int NightsWon = 20;

void FillBag(int stack, const auto& itemOf) {
    for (int slot = 0; slot < BagSlots; ++slot)
        Send::StorageModule::Insert(itemOf(slot), stack, 100, "Inventory", slot);
}

void PlayForLong() {
    const Definitions& definitions = *Resolve<Definitions>();
    const auto anyItem = [&](size_t number) {
        return definitions.ItemDefs[number % definitions.ItemDefs.size()].Id;
    };
    for (int night = 0; night < NightsWon; ++night)
        Send::TowerDefenseModule::CompleteSubLevel();

    const auto world = std::any_cast<WorldState>(Resolve<WorldModule>()->RawState());
    const LocationState& camp = world.Locations->front();
    // Every second object, from the first: of five, numbers 0, 2 and 4 are broken.
    for (size_t i = 0; i < camp.BreakableObjects->size(); i += 2)
        Send::BreakableObjectsModule::BreakObject(*(*camp.BreakableObjects)[i].GuidId);

    const std::array materials{"Wood", "Stone", "Plank", "Brick", "IronBar", "Crystal"};
    for (const BuildingState& building : *camp.Buildings) {
        // The bag is filled anew for each building, as the one before has drawn on it. Twenty
        // slots over six materials give Wood and Stone four slots each and the others three.
        FillBag(20, [&](int slot) { return materials[slot % materials.size()]; });
        Send::BuildingsModule::InvestAllAvailableResources("Inventory", *building.GuidId);
        Send::BuildingsModule::BuildBuilding(*building.GuidId);
    }
    FillBag(5, anyItem);
    for (const TraderDef& trader : definitions.TraderDefs)
        Send::TradingModule::TryRefreshTraderProducts(trader.TraderId, true);
}

} // namespace

LateGame::LateGame() {
    Log::SetLowestPrinted(LogType::Error);
    // Created here and not in an initialiser, so the log level already holds while the engine
    // starts.
    _engine.emplace(EngineOptions{.Clock = std::make_shared<FixedClock>(1.0 / 60),
                                  .Platform = {.DataFolder = DataFolder()},
                                  .RegisterComponents = Launch::RegisterComponents});
    Launch::Begin({}, SceneType::CampLocation);
    for (int frame = 0; frame < 3; ++frame)
        _engine->RunFrame();
    PlayForLong();
    _engine->RunFrame();
}
