/*
 * Tests the cycle of day and night and the defence of the tree. Boot writes a table of waves,
 * starts the camp and records each level's outcome. A test then starts a night by the clock or by
 * a call, kills mobs or lets them walk, and compares the outcomes, the sublevel, the counters and
 * the tree's health. Timing matters throughout: the delays and pauses given to Boot decide when a
 * night may end, and the waits fall just before and just after those moments.
 */
#include "backbone/commands/SharedLogicCommand.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "screens/dialogs/TowerDefenseLevelEndScreen.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "units/unit/GameUnit.h"
#include "world/ai/controllers/AIControllers.h"
#include "world/night/HolyTree.h"
#include "world/night/PathHighlighter.h"
#include "world/night/TDLifeCycleService.h"
#include "world/night/TDWatches.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct NightTest : GameTest, Tracked {
    // The same waves for each night of the first level. A row is "path, count, delay, pause".
    void Boot(std::initializer_list<std::tuple<const char*, int, float, float>> waves) {
        // Builds one JSON array by hand: two waves give six rows, two for each of the sublevels 0
        // to 2. The first placeholder takes the comma, which is left out only while the page is
        // still empty. Doubled braces are literal ones.
        std::string page;
        for (int subLevel = 0; subLevel < 3; ++subLevel) {
            for (const auto& [path, count, delay, pause] : waves) {
                page += fmt::format(
                    R"({}{{"Level": 1, "SubLevel": {}, "Path": "{}", "UnitId": "Runner", "UnitsCount": {},
                    "UnitLevel": 1, "EnableDelay": {}, "DelayBetweenUnits": {}, "AIController": "NightMobAI",
                    "Team": "NightMobs"}})",
                    page.empty() ? "" : ",", subLevel, path, count, delay, pause);
            }
        }
        // The table has to be in place before the boot, while outcomes are recorded from after it.
        Provide("Definitions/TDWaves", "[" + page + "]");
        clock->SetFrameSeconds(1.0 / 30);
        BootCamp();
        Nights().OnLevelFinished.Subscribe(this,
                                           [this](TDLevelStatus status) { outcomes.push_back(status); });
    }

    static TowerDefenseService& Nights() { return *Resolve<TowerDefenseService>(); }
    static TDLifeCycleService& Days() { return *Resolve<TDLifeCycleService>(); }
    static HolyTree& Tree() { return *Resolve<TowerDefenseContainer>()->HolyTree(); }

    // Filters a copy, so the game's own list is untouched. The pointers are plain ones that don't
    // notice a unit's destruction, so the tests call this again after running the game.
    static std::vector<Qel::Unit*> Mobs() {
        std::vector<Qel::Unit*> mobs = Qel::Unit::Instances();
        std::erase_if(mobs, [](const Qel::Unit* unit) { return unit->Id() != "Runner" || unit->IsDead(); });
        return mobs;
    }

    std::vector<TDLevelStatus> outcomes;
};

TEST_F(NightTest, NightFallsByTheClockAndIsWonEvenIfTheLastMobDiesDuringTheFinalPause) {
    Boot({{"North", 1, 0, 4}});
    // One second short of nightfall, so the clock starts the night without a call to
    // StartNextLevel.
    Days().SetTimer(Days().DayLength() - 1);
    ASSERT_TRUE(RunUntil([] { return !Mobs().empty(); }, 2));
    EXPECT_EQ(Days().TDPeriod(), TDPeriodType::Night);

    Mobs()[0]->Die();
    // The only mob is dead, but its wave's pause of 4 seconds still runs, so there is no outcome
    // yet. Two seconds later the pause is over and the night is won.
    RunSeconds(3.5);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_LT(Resolve<TimesOfDayContainer>()->Light->Intensity, 0.8f);

    RunSeconds(2);
    EXPECT_THAT(outcomes, ElementsAre(TDLevelStatus::Completed));
    EXPECT_EQ(Nights().CurrentSubLevel(), 1);
    EXPECT_EQ(Preferences::GetInt("WavesWon"), 1);
    EXPECT_EQ(Days().TDPeriod(), TDPeriodType::Day);
    EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<TowerDefenseLevelEndScreen>());
    // The end screen closes by itself, with no input from the test.
    RunSeconds(3);
    EXPECT_FALSE(Resolve<Gui>()->IsScreenActive<TowerDefenseLevelEndScreen>());
}

TEST_F(NightTest, ANightWaitsForItsLastWaveEvenIfThatBringsNothing) {
    // The second wave is due 5 seconds in, on a path that doesn't exist. After 4 seconds the night
    // is still open although no mob lives, and after 6 it is complete.
    Boot({{"North", 1, 0, 0}, {"Nowhere", 1, 5, 0}});
    Nights().StartNextLevel();
    RunSeconds(1);
    Mobs().at(0)->Die();
    RunSeconds(3);
    EXPECT_TRUE(Nights().LevelInProgress());
    RunSeconds(2);
    EXPECT_THAT(outcomes, ElementsAre(TDLevelStatus::Completed));
}

TEST_F(NightTest, MobsThatFellTheTreeCostOneNightAndDieWithIt) {
    Boot({{"North", 4, 0, 0.5f}, {"East", 4, 0, 0.5f}});
    // Two sublevels are completed through the shared logic so that there is something to lose: the
    // fallen tree takes the player from 2 to 1, not to 0. These commands don't count as won waves,
    // as the 0 below shows.
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    Nights().StartNextLevel();

    // Long enough for eight mobs to walk their paths and bring the tree down. The wait ends at the
    // first outcome.
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 180));
    RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre(TDLevelStatus::TreeDead));
    EXPECT_EQ(Nights().CurrentSubLevel(), 1);
    EXPECT_EQ(Preferences::GetInt("WaveTriggered"), 1);
    EXPECT_EQ(Preferences::GetInt("WavesWon"), 0);
    EXPECT_THAT(Mobs(), IsEmpty());
    // The tree is back at full health a second after its fall.
    EXPECT_EQ(Tree().CurrentHealth(), Tree().MaxHealth());
}

TEST_F(NightTest, ALevelThatIsReplacedHasNoOutcomeAndNoSurvivors) {
    Boot({{"North", 2, 0, 0}});
    Nights().StartNextLevel();
    RunFrames(2);
    // An invulnerable mob must go too, so the replacement can't rely on damage to clear the field.
    Mobs().at(0)->isInvulnerable = true;
    Nights().StartLevel(1, 2);
    // Checked before another frame runs: the old mobs vanish within the call. The two counted a
    // second later belong to the new level.
    EXPECT_THAT(Mobs(), IsEmpty());
    RunSeconds(1);
    EXPECT_EQ(Mobs().size(), 2u);
    EXPECT_THAT(outcomes, IsEmpty());
    // Starting sublevel 2 directly doesn't move the player's progress, which only an outcome would
    // change.
    EXPECT_EQ(Nights().CurrentSubLevel(), 0);
}

TEST_F(NightTest, TheClockCountsDownADayOfDefaultLengthWhenTheLevelHasNone) {
    // Provided before Boot, which writes only the waves. A length of 0 stands for none and calls
    // up the default.
    Provide("Definitions/TDLevels",
            R"([{"Level": 1, "SubLevelsCount": 3, "TreeHealth": 100, "DayLength": 0}])");
    Boot({{"North", 1, 0, 0}});
    EXPECT_TRUE(log.Contains("Level 1 has no day length"));
    const TDWatches& watches = *Scene::Find<TDWatches>();
    const auto text = [&] {
        // Refreshes the label by hand, so that it shows a timer just set without a frame having to
        // pass.
        watches.UpdateTimerText();
        return watches.Object().GetComponentInChildren<Label>()->Text();
    };
    // The timer counts up and the label shows what is left: with a day of 300 seconds, 149.6
    // leaves 150.4, shown as 150.
    Days().SetTimer(149.6f);
    EXPECT_EQ(text(), "150");

    const std::string dayMusic(Audio::CurrentPlaylist());
    // Half a second before nightfall, so the second that follows crosses it.
    Days().SetTimer(299.5f);
    RunSeconds(1);
    EXPECT_EQ(text(), "Night");
    EXPECT_NE(Audio::CurrentPlaylist(), dayMusic);
}

TEST_F(NightTest, MarkersTravelTheComingPathsToTheTreeAndVanish) {
    Boot({{"North", 1, 0, 0}, {"East", 1, 0, 0}, {"Nowhere", 1, 0, 0}});
    // Three paths but two highlights, since Nowhere leads from no spawner in the camp.
    EXPECT_EQ(Scene::FindAll<SpawnerHighlightEffect>().size(), 2u);
    const Ref<PathHighlighterEffect> marker = Scene::Find<PathHighlighterEffect>();
    // Called while the marker is on its way: it still finishes its journey to the tree, and no new
    // one follows after it is gone.
    Nights().DontHighlightPath();
    EXPECT_TRUE(
        RunUntil([&] { return glm::distance(marker->Object().Position(), Tree().WorldPosition()) < 2; }, 60));
    EXPECT_TRUE(RunUntil([] { return !Scene::Find<PathHighlighterEffect>(); }, 30));
    EXPECT_FALSE(Scene::Find<SpawnerHighlightEffect>());
}

TEST_F(NightTest, ATreeFelledByDayIsOnlyRevived) {
    Boot({{"North", 1, 0, 0}});
    // Raises the sublevel to 1, so that a night wrongly counted as lost would show as a drop to 0.
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    // Far more damage than the tree has health. With no night in progress it is alive again at
    // once and no outcome is reported.
    Tree().TakeDamage({1e6f, DamageTypes::Physical});
    EXPECT_TRUE(Tree().IsAlive());
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(Nights().CurrentSubLevel(), 1);
}

TEST_F(NightTest, ALoneMobPassesEveryPointInOrderAndRoundsAWall) {
    Boot({{"West", 1, 0, 0}});
    Spawn(
        R"({"layer": "Obstacles", "position": [-16, 1, 2], "components": {"BoxCollider": {"Size": [1, 2, 7]}}})");
    // The wall arrives after the camp was booted, so the mesh must be rebuilt before the mob looks
    // for its way.
    Navigation::Rebuild();
    Nights().StartNextLevel();
    RunSeconds(0.2);

    const Ref<Qel::Unit> mob = Mobs().at(0);
    // The points are awaited one after another, each for up to 8 seconds and to within 3.2 units,
    // so skipping one or getting stuck at the wall fails. The failure names the point.
    for (const Ref<SceneObject>& point : Resolve<TowerDefenseContainer>()->FindPath("West")->PathPoints) {
        ASSERT_TRUE(RunUntil([&] { return glm::distance(mob->Position(), point->Position()) < 3.2f; }, 8))
            << point->Name();
    }
    EXPECT_TRUE(RunUntil([] { return Tree().CurrentHealth() < Tree().MaxHealth(); }, 8));
}

TEST_F(NightTest, AReloadInMidWaveBringsANewDayWithOneClock) {
    Boot({{"North", 5, 0, 1}});
    Nights().StartNextLevel();
    // Leaves the wave unfinished: five mobs with a second between them take longer than this.
    RunSeconds(2);
    ReloadCamp();
    RunSeconds(3);
    // Three seconds are enough for leftover mobs of the old wave to show up, had it gone on after
    // the reload.
    EXPECT_THAT(Mobs(), IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(Days().TDPeriod(), TDPeriodType::Day);
    // A second instance would mean that the clock of the old scene had outlived the reload.
    EXPECT_EQ(Scene::FindAll<TDWatches>().size(), 1u);
}

} // namespace
