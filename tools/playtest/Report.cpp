/*
 * Counts nights, deaths and errors by listening to the game's events, and prints saves and the
 * final summary as JSON lines. The constructor subscribes to what exists from the start, while a
 * routine waits for the shared logic before it subscribes to saves and refusals. The playtest
 * reads the counters after each frame to decide whether to go on.
 */
#include "playtest/Report.h"

#include "app/scene/HeroProvider.h"
#include "backbone/commands/CommandProcessor.h"
#include "backbone/requests/RequestQueue.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "units/stats/Resource.h"
#include "units/unit/GameUnit.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

namespace {

void PrintLine(std::string_view line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered, so without the flush a reader would get the lines late, and
    // lose them if the run is killed.
    std::fflush(stdout);
}

} // namespace

Report::Report() {
    Log::onMessage.Subscribe(this,
                             [this](LogType type, std::string_view) { _errors += type >= LogType::Error; });
    TowerDefenseEvents::OnLevelEnd.Subscribe(this, &Report::OnNightEnded);
    Qel::Unit::Events::onDies.Subscribe(this, [this](const Qel::Unit& unit) {
        if (&unit == FindHero())
            Log::Info("Playtest: death {} of the hero", ++_deaths);
    });
    Qel::Unit::Events::onTakesDamage.Subscribe(this, [this](const Qel::Unit& unit, const auto&...) {
        if (&unit == FindHero())
            _lowestHealth = std::min(_lowestHealth, unit.health().ValuePct());
    });
    RoutineScheduler::Start(WatchSaves(), nullptr);
}

double Report::SecondsSinceDawn() const {
    return Time::UnscaledNow() - _lastDawn;
}

void Report::PrintSummary(double gameSeconds) const {
    const auto logic = Resolve<ISharedLogic>();
    const std::chrono::duration<double> realSeconds = std::chrono::steady_clock::now() - _start;
    // Doubled braces come out as single ones in fmt. The serial number and the hash are 0 when
    // there is no shared logic, as in a run that ended before it was registered.
    PrintLine(fmt::format(R"({{"event":"summary","nightsWon":{},"nightsLost":{},"deaths":{},"serial":{},)"
                          R"("controlHash":{},"errors":{},"gameSeconds":{:.1f},"realSeconds":{:.1f}}})",
                          _nightsWon, _nightsLost, _deaths, logic ? logic->CommandSerialNumber() : 0,
                          logic ? logic->GetStateControlHash() : 0, _errors, gameSeconds,
                          realSeconds.count()));
}

// Routines run before the end of the frame, so this is in time for the very first save.
Routine Report::WatchSaves() {
    while (!ContainerHolder::Container().IsRegistred<ISharedLogic>())
        co_await NextFrame();

    CommandProcessor::Instance().OnSyncFinished.Subscribe(this, [](int32_t serialNumber) {
        PrintLine(fmt::format(R"({{"event":"saved","serial":{}}})", serialNumber));
    });
    Resolve<RequestQueue>()->OnFailed.Subscribe(this, [this](const Response*, const std::exception& error) {
        // The message also raises the error count through the subscription in the constructor, so
        // a refusal both ends the run and fails it.
        Log::Error("Playtest: the backend has refused a request: {}", error.what());
        _wasRefused = true;
    });
}

void Report::OnNightEnded(TDLevelStatus outcome) {
    const bool isWon = outcome == TDLevelStatus::Completed;
    // Any outcome but Completed counts as a loss.
    ++(isWon ? _nightsWon : _nightsLost);
    _lastDawn = Time::UnscaledNow();

    const auto nights = Resolve<TowerDefenseService>();
    const HolyTree& tree = *Resolve<TowerDefenseContainer>()->HolyTree();
    // The exchange hands over the lowest health and sets it back to 1 for the next night: a low of
    // 0.35 is logged as 35%.
    Log::Info(
        "Playtest: night {} (level {}.{}) {} at {:.0f} s; tree at {:.0f}%, hero of level {} down to {:.0f}%",
        NightsEnded(), nights->CurrentLevel(), nights->CurrentSubLevel(), isWon ? "won" : "lost", _lastDawn,
        100 * tree.CurrentHealth() / tree.MaxHealth(), FindHero()->Level(),
        100 * std::exchange(_lowestHealth, 1));
}
