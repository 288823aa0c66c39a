#pragma once

#include "core/di/LazyDependency.h"
#include "engine/scene/Component.h"

#include <string_view>

class IHeroProvider;
namespace Qel {
class Unit;
}

// Keeps play counters in the preferences, and reports them once a minute during a device's first half hour of
// play. It lives with its scene, so every scene that has one counts as a session.
class Analytics : public Component {
public:
    static void Add(std::string_view key, int addition);
    static void AddSessionsCount();
    static void AddKillsCount(int count);
    static void AddDeathCount(int count);
    static void AddWavesLaunched(int count);
    static void AddWaveWon(int count);
    static void AddBuildsCount(int count);
    static void AddUpgradesCount(int count);
    // Never lowers it.
    static void UpdatePlayTime(int minutes);

    void SendRookieStatus();

    static constexpr auto Fields(auto field) { return std::tuple{field("ApiKey", &Analytics::_apiKey)}; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override { ++_framesCount; }

    void OnUnitDies(Qel::Unit& unit);
    Routine WatchLevels();
    Routine ReportEveryMinute();

    LazyDependency<IHeroProvider> _heroProvider;
    std::string _apiKey;
    // Since the last report.
    int _framesCount = 0;
};
