/*
 * Checks the rules of experience, tower defense and analytics by running commands in a Playthrough
 * and comparing the events they raise and the state they leave. TakeEvents also empties the list,
 * so a test calls it to drop the events of its preparation before the part that counts. Load puts
 * a saved state in place of a module's own, which is how old or odd saves are tried.
 */
#include "rules/Arithmetic.h"
#include "rules/hero/ExpirienceModule.h"
#include "rules/progress/AnalyticsModule.h"
#include "rules/progress/TowerDefenseModule.h"
#include "support/logic/Playthrough.h"

#include <gmock/gmock.h>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;
using enum UnitAttributes;

namespace {

// The hero starts at level 1 with no experience. 40 + 250 = 290 pays 250 for two levels and leaves
// 40. Both levels are reported by one pair of events that names the level reached, and they bring
// two attribute points.
TEST(Experience, RaisesAHeroAsFarAsItReaches) {
    Playthrough game;
    game.Run(ExpirienceModule_ConsumeExpirience{"Hero", 40});
    game.Run(ExpirienceModule_ConsumeExpirience{"Hero", 250});
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("onExpirienceChanged Hero 40", "onLevelChanged Hero 3", "onLevelUp Hero 3",
                            "onExpirienceChanged Hero 40", "onAttributePointsChanged Hero 2"));

    int32_t missing = 0;
    // The step costs 100, so with 40 in hand 60 are missing.
    EXPECT_FALSE(game.Module<ExpirienceModule>().CanLevelUp(4, 40, missing));
    EXPECT_EQ(missing, 60);

    game.Run(ExpirienceModule_ConsumeExpirience{"Hero", MaxInt32});
    EXPECT_EQ(game.Module<ExpirienceModule>().GetLevel("Hero"), 4);
    EXPECT_EQ(ExpirienceModule::LevelMax(), 4);
    game.TakeEvents();
    // At the last level experience still grows but stops at 2147483647 instead of overflowing, and
    // no level event follows.
    game.Run(ExpirienceModule_ConsumeExpirience{"Hero", 500});
    EXPECT_THAT(game.TakeEvents(), ElementsAre("onExpirienceChanged Hero 2147483647"));
}

TEST(Experience, PointsAreSpentOnlyIfThereAreEnoughAndOnATrackedAttribute) {
    Playthrough game;
    game.Run(ExpirienceModule_SetAttributePoints{"Hero", 3});
    game.TakeEvents();
    // Of the 3 points, 4 cannot be spent. Spirit is not tracked and Nobody is not a hero, so only
    // the last command takes effect and leaves 2. Attribute events give the attribute's number,
    // then its value; Strength is 1.
    game.Run(ExpirienceModule_SpendAttributePoints{"Hero", Strength, 4});
    game.Run(ExpirienceModule_SpendAttributePoints{"Hero", Spirit, 1});
    game.Run(ExpirienceModule_SpendAttributePoints{"Nobody", Strength, 1});
    game.Run(ExpirienceModule_SpendAttributePoints{"Hero", Strength, 1});
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("onAttributePointsChanged Hero 2", "onAttributeChanged Hero 1 1"));
    // -1 stands for an untracked attribute or an unknown hero, which keeps both apart from a real
    // 0.
    EXPECT_EQ(game.Module<ExpirienceModule>().GetAttribute("Hero", Spirit), -1);
    EXPECT_EQ(game.Module<ExpirienceModule>().GetLevel("Nobody"), -1);
}

TEST(Experience, DirectCommandsKnowNoBoundsButRefuseToOverflow) {
    Playthrough game;
    game.Run(ExpirienceModule_SetLevel{"Hero", 50});
    game.Run(ExpirienceModule_AddLevel{"Hero", 5});
    game.Run(ExpirienceModule_RemoveLevel{"Hero", 60});
    // Setting experience is the exception to the missing bounds: -7 becomes 0, while the removal
    // below goes from 900 to -1.
    game.Run(ExpirienceModule_SetExpirience{"Hero", -7});
    game.Run(ExpirienceModule_AddExpirience{"Hero", 900});
    game.Run(ExpirienceModule_RemoveExpirience{"Hero", 901});
    game.Run(ExpirienceModule_AddAttributePoints{"Hero", 2});
    game.Run(ExpirienceModule_RemoveAttributePoints{"Hero", 5});
    game.Run(ExpirienceModule_SetAttribute{"Hero", Agility, 8});
    game.Run(ExpirienceModule_AddAttribute{"Hero", Agility, 1});
    game.Run(ExpirienceModule_RemoveAttribute{"Hero", Agility, 3});
    // An unknown hero is passed over without an event, and before the amount could matter.
    game.Run(ExpirienceModule_AddLevel{"Nobody", MinInt32});
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("onLevelChanged Hero 50", "onLevelChanged Hero 55", "onLevelChanged Hero -5",
                            "onExpirienceChanged Hero 0", "onExpirienceChanged Hero 900",
                            "onExpirienceChanged Hero -1", "onAttributePointsChanged Hero 2",
                            "onAttributePointsChanged Hero -3", "onAttributeChanged Hero 2 8",
                            "onAttributeChanged Hero 2 9", "onAttributeChanged Hero 2 6"));

    // The level is -5 by now, and -5 - 2147483647 lies below the smallest int32. The throw must
    // come before the write, as the attribute that is still 6 shows below.
    EXPECT_THROW(game.Run(ExpirienceModule_RemoveLevel{"Hero", MaxInt32}), std::overflow_error);
    EXPECT_THROW(game.Run(ExpirienceModule_AddAttribute{"Hero", Agility, MaxInt32}), std::overflow_error);
    EXPECT_EQ(game.Module<ExpirienceModule>().GetAttribute("Hero", Agility), 6);
}

TEST(Experience, AnOldSaveGainsTheHeroesAndAttributesThatItLacks) {
    Playthrough game;
    // One hero has no attribute list at all and the other has only Agility. Loading fills in what
    // is absent with starting values, adds Hero at level 1, and leaves the saved levels and the
    // saved 4 alone.
    game.Load("ExpirienceModule", ExpirienceModuleState{std::vector<HeroState>{
                                      {"Retired", 7, 0, 0, std::nullopt},
                                      {"Old", 2, 0, 0, std::vector<AttributeState>{{Agility, 4}}}}});
    const ExpirienceModule& experience = game.Module<ExpirienceModule>();
    EXPECT_EQ(experience.GetLevel("Hero"), 1);
    EXPECT_EQ(experience.GetLevel("Retired"), 7);
    EXPECT_EQ(experience.GetAttribute("Retired", Strength), 0);
    EXPECT_EQ(experience.GetAttribute("Old", Vitality), 0);
    EXPECT_EQ(experience.GetAttribute("Old", Agility), 4);
}

TEST(TowerDefense, NightsAdvanceUpToTheLastLevelAndALossNeverCostsALevel) {
    Playthrough game;
    // Events give the level, then the nights won in it. Levels 1 and 2 take two wins each. A loss
    // sets the wins back to 0, and at 2 0 it changes nothing but still raises its event. The last
    // two wins come at level 3, the end, and raise nothing, so nine nights give seven events.
    for (const char night : std::string_view("WLWWLWWWW")) {
        if (night == 'W')
            game.Run(TowerDefenseModule_CompleteSubLevel{});
        else
            game.Run(TowerDefenseModule_FailSubLevel{});
    }
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("OnLevelChanged 1 1", "OnLevelChanged 1 0", "OnLevelChanged 1 1",
                            "OnLevelChanged 2 0", "OnLevelChanged 2 0", "OnLevelChanged 2 1",
                            "OnLevelChanged 3 0"));
}

TEST(TowerDefense, ASavedLevelThatTheDataLacksIsKept) {
    Playthrough game;
    // The data ends at level 3. Level 9 has no nights to count, so neither a win nor a loss may
    // move it or raise an event.
    game.Load("TowerDefenseModule", TowerDefenseModuleState{9, 1});
    game.Run(TowerDefenseModule_CompleteSubLevel{});
    game.Run(TowerDefenseModule_FailSubLevel{});
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
    EXPECT_EQ(game.Module<TowerDefenseModule>().CurrentLevel(), 9);
    EXPECT_EQ(game.Module<TowerDefenseModule>().MaxLevel(), 3);
    EXPECT_EQ(game.Module<TowerDefenseModule>().GetSubLevelsCount(9), 0);
}

TEST(Analytics, TheAnswerToTheRatingRequestSurvivesARestart) {
    Playthrough game;
    // Has to be false at first, or the check after the restart would pass without anything having
    // been saved.
    EXPECT_FALSE(game.Module<AnalyticsModule>().RateUsPassed());
    game.Run(AnalyticsModule_SetRateUsPassed{true});
    game.Restart();
    EXPECT_TRUE(game.Module<AnalyticsModule>().RateUsPassed());
}

} // namespace
