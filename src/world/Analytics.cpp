/*
 * Gathers play counters in the preferences and sends them together as one event. OnCreate starts
 * the log, counts the session and starts the minute routine, while unit deaths and the night
 * service's levels feed the other counters. Those totals carry on from one session to the next,
 * but the frame count is held in the object and starts again after each report.
 */
#include "world/Analytics.h"

#include "app/scene/HeroProvider.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Preferences.h"
#include "units/unit/GameUnit.h"
#include "world/night/TowerDefenseService.h"

namespace {

// Apart from PlayTimeKey, these strings are both the preference keys and the parameter names in
// the event. Changing one starts its counter afresh and renames what is reported.
constexpr const char* SessionsKey = "Sessions";
constexpr const char* WavesLaunchedKey = "WaveTriggered";
constexpr const char* WaveWonKey = "WavesWon";
constexpr const char* BuildsKey = "Structures";
constexpr const char* UpgradesKey = "Upgrades";
constexpr const char* KillsKey = "Kills";
constexpr const char* DeathsKey = "Deaths";
constexpr const char* PlayTimeKey = "PlayTime";

constexpr int RookieMinutes = 30;
constexpr int SecondsPerMinute = 60;

// A counter that was never written is reported as -1.
std::pair<std::string, std::string> Counter(const char* key) {
    return {key, std::to_string(Preferences::GetInt(key, -1))};
}

} // namespace

void Analytics::Add(std::string_view key, int addition) {
    Preferences::SetInt(key, Preferences::GetInt(key) + addition);
}

void Analytics::AddSessionsCount() {
    Add(SessionsKey, 1);
}

void Analytics::AddKillsCount(int count) {
    Add(KillsKey, count);
}

void Analytics::AddDeathCount(int count) {
    Add(DeathsKey, count);
}

void Analytics::AddWavesLaunched(int count) {
    Add(WavesLaunchedKey, count);
}

void Analytics::AddWaveWon(int count) {
    Add(WaveWonKey, count);
}

void Analytics::AddBuildsCount(int count) {
    Add(BuildsKey, count);
}

void Analytics::AddUpgradesCount(int count) {
    Add(UpgradesKey, count);
}

void Analytics::UpdatePlayTime(int minutes) {
    if (Preferences::GetInt(PlayTimeKey) < minutes)
        Preferences::SetInt(PlayTimeKey, minutes);
}

// Frames are divided as integers, so 3599 frames give 59. The minute sent is the stored one, which
// ReportEveryMinute raises only after this call.
void Analytics::SendRookieStatus() {
    AnalyticsLog::LogEvent("RookieStatus", {Counter(SessionsKey),
                                            {"Minute", std::to_string(Preferences::GetInt(PlayTimeKey))},
                                            {"Fps", std::to_string(_framesCount / SecondsPerMinute)},
                                            Counter(KillsKey),
                                            Counter(BuildsKey),
                                            Counter(UpgradesKey),
                                            Counter(WavesLaunchedKey),
                                            Counter(WaveWonKey),
                                            Counter(DeathsKey)});
    _framesCount = 0;
}

void Analytics::OnCreate() {
    AnalyticsLog::Start({.ApiKey = _apiKey, .CrashReporting = true, .DebugLogging = true});
    // Counted before the routine starts, so the first report already includes this session.
    AddSessionsCount();
    StartRoutine(ReportEveryMinute());
}

void Analytics::OnEnable() {
    Qel::Unit::Events::onDies.Subscribe(this, &Analytics::OnUnitDies);
}

void Analytics::OnStart() {
    StartRoutine(WatchLevels());
}

void Analytics::OnDisable() {
    Qel::Unit::Events::onDies.Unsubscribe(this, &Analytics::OnUnitDies);
}

void Analytics::OnUnitDies(Qel::Unit& unit) {
    // Any death that is not the hero's counts as a kill, also when there is no hero provider to
    // ask.
    if (_heroProvider.Val() && _heroProvider.Val()->Hero() == &unit)
        AddDeathCount(1);
    else
        AddKillsCount(1);
}

Routine Analytics::WatchLevels() {
    // The service may not be there yet when the scene starts, so this looks again at the end of
    // each frame and subscribes only once it is found.
    while (!Resolve<TowerDefenseService>())
        co_await EndOfFrame();
    TowerDefenseService& nights = *Resolve<TowerDefenseService>();
    nights.OnLevelStarted.Subscribe(this, [] { AddWavesLaunched(1); });
    nights.OnLevelFinished.Subscribe(this, [](TDLevelStatus status) {
        // A level that ends in another way stays counted as launched but not as won.
        if (status == TDLevelStatus::Completed)
            AddWaveWon(1);
    });
}

Routine Analytics::ReportEveryMinute() {
    // Goes on from the stored minute. With 12 stored, the first report sends 12 after a minute and
    // then stores 13. Once 30 has been sent, 31 is stored, and later sessions skip the loop.
    for (int minute = Preferences::GetInt(PlayTimeKey); minute <= RookieMinutes; ++minute) {
        co_await Seconds(SecondsPerMinute);
        SendRookieStatus();
        UpdatePlayTime(minute + 1);
    }
}
