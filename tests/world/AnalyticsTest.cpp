/*
 * Raises unit deaths by hand over several engine sessions and reads the RookieStatus lines that
 * Analytics writes to the log. The fixture registers itself as the hero provider, so a death of
 * its own unit is counted under Deaths and that of another unit under Kills.
 */
#include "world/Analytics.h"
#include "app/scene/HeroProvider.h"
#include "engine/platform/Preferences.h"
#include "support/engine/EngineTest.h"
#include "units/unit/GameUnit.h"

namespace {

class AnalyticsTest : public EngineTest, public Tracked, public IHeroProvider {
protected:
    Game::Unit* Hero() const override { return &hero; }

    void StartSession() {
        StartEngine();
        clock->SetFrameSeconds(0.25);
        ContainerHolder::Container().RegisterInstance<IHeroProvider>(this);
        Scene::CreateObject("Analytics").AddComponent<Analytics>();
    }

    int Reports() const {
        return std::ranges::count_if(
            log.Lines(), [](const std::string& line) { return line.find("RookieStatus") != line.npos; });
    }

    mutable Game::Unit hero;
};

TEST_F(AnalyticsTest, CountersCarryOverBetweenSessionsAndAreReportedForHalfAnHour) {
    Game::Unit villager;
    StartSession();
    Qel::Unit::Events::onDies.Raise(villager);
    StartSession();
    Qel::Unit::Events::onDies.Raise(villager);
    Qel::Unit::Events::onDies.Raise(hero);
    RunSeconds(61);
    // Kills=2 is one villager death from each session, and Fps=4 follows from frames of 0.25
    // seconds. Counters that nothing here has touched read -1.
    EXPECT_TRUE(
        log.Contains("RookieStatus {Sessions=2, Minute=0, Fps=4, Kills=2, Structures=-1, Upgrades=-1, "
                     "WaveTriggered=-1, WavesWon=-1, Deaths=1}"));

    StartSession();
    RunSeconds(40 * 60);
    EXPECT_EQ(Reports(), 31);
    EXPECT_EQ(Preferences::GetInt("PlayTime"), 31);
}

} // namespace
