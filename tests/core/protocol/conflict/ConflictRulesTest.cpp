/*
 * Checks the rules for a conflict from two sides: the validators that inspect a whole
 * GlobalConflictState, and the queries that answer questions about its nodes and points of
 * interest. For the validators, SoundConflict builds a state without problems, a case spoils one
 * copy of it, and ProblemsOf returns the messages for an exact comparison, order included. The
 * point of interest queries depend on the current time, so those tests first replace the source of
 * DeviceClock, which is static, with a fixed instant around Noon.
 */
#include "core/protocol/conflict/DeployedPointsOfInterest.h"
#include "core/protocol/conflict/GlobalConflictExtensions.h"
#include "core/protocol/conflict/Validators.h"

#include <gmock/gmock.h>

#include <thread>

using namespace GlobalConflict;
using namespace GlobalConflict::GlobalConflictExtensions;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

const TimeSpan Hour = TimeSpan::FromHours(1);
const DateTime Noon(2024, 5, 1, 12);

NodeQuest Quest(int32_t level) {
    return {.Id = "q",
            .QuestLevel = level,
            .ClientType = "Hunt",
            .ActiveTime = Hour,
            .DeployCooldown = Hour,
            .Weight = 1};
}

// The parts agree with each other, and a change to one usually needs a change to another: the only
// team has a base node, the team and the personal donation level 1 each have a bonus, and a
// donation stage exists for them.
GlobalConflictState SoundConflict() {
    GlobalConflictState state;
    state.Id = "war";
    state.MaxPointsOfInterestAtNode = 1;
    state.MaxSameTypePointsOfInterestAtNode = 1;
    state.Teams->push_back("Red");
    // Map holds nothing until emplace, and the next line dereferences it, so this must come first.
    state.Map.emplace().TextureId = "isle";
    state.Map->Nodes->push_back({.Id = 1, .BaseForTeam = "Red", .NodeStatus = NodeStatus::Base});
    state.Stages = {{StageType::Donation, Hour}, {StageType::Battle, Hour}, {StageType::Final, Hour}};
    state.DonationBonusLevels = {{.Level = 1, .Team = true}, {.Level = 1}};
    state.DonationBonuses = {{.Team = true, .Level = 1}, {.Level = 1}};
    state.PointsOfInterest->push_back({.Id = "well",
                                       .BonusTime = Hour,
                                       .DeployCooldown = Hour,
                                       .Bonuses = std::vector<PointOfInterestBonus>(1)});
    // Levels start at 0 and have no gap. The case that puts Quest(3) in place of the first leaves
    // levels 3 and 1, so both the missing 0 and the missing 2 are reported.
    state.Quests = {Quest(0), Quest(1)};
    return state;
}

std::vector<std::string> ProblemsOf(const GlobalConflictState& state) {
    ValidatorMessageCollection messages;
    // The returned flag and the messages must agree: valid means that not one message was written.
    const bool isValid = GlobalConflictValidatorDummy().IsValid(state, messages);
    EXPECT_EQ(isValid, messages.empty());
    std::vector<std::string> texts;
    for (const ValidatorMesage& message : messages)
        texts.push_back(message.Message);
    return texts;
}

TEST(ConflictValidators, EveryValidatorRunsWhateverTheOthersThrow) {
    // Only the start of the message is compared, because the rest is the text of whatever
    // exception stopped that validator.
    const auto failed = [](const std::string& name) {
        return StartsWith(name + " validator failed with error ");
    };
    // An empty state makes several validators throw. Each throw becomes a message in the place
    // where it happened, messages collected earlier stay, and the validators after it still run.
    EXPECT_THAT(ProblemsOf({}),
                ElementsAre("Conflict ID not set", "MaxPointsOfInterestAtNode must be greater than 0",
                            "MaxSameTypePointsOfInterestAtNode must be greater than 0",
                            failed("ValidateBasics"), failed("ValidateBaseNodeForTeam"),
                            "Conflict must have at least one team", failed("ValidateDonationBonusLevels"),
                            failed("ValidateStages")));
}

TEST(ConflictValidators, EachFlawIsNamed) {
    using State = GlobalConflictState;
    // Each pair holds a function that spoils the state and the complete list of messages expected.
    // The first one spoils nothing and so proves the starting state sound. One flaw can give
    // several messages: clearing BaseForTeam on node 1 leaves a base without a team and also Red
    // without a base.
    const std::pair<void (*)(State&), std::vector<std::string>> cases[] = {
        {[](State&) {}, {}},
        {[](State& s) { s.Map->Nodes->push_back({.Id = 2, .BaseForTeam = "Blue", .PositionY = -1.5f}); },
         {"2 position (0,-1.5) is out of the map.", "2 WinPoints = 0",
          "Node#2.BaseForTeam has invalid value 'Blue'."}},
        {[](State& s) { s.Map->Nodes->front().BaseForTeam = ""; },
         {"Set BaseForTeam for Node#1.", "Red dont have base node (Node Status)."}},
        {[](State& s) { s.Teams->push_back("Red"); },
         {"ValidateBaseNodeForTeam validator failed with error The team Red is listed more than once\n"}},
        {[](State& s) {
             // Both level 1 definitions lose their bonuses, and level 0 has no definition. The two
             // equal bonuses yield one message about level 0, not two.
             s.DonationBonuses = {{.Team = true, .Level = 0}, {.Team = true, .Level = 0}};
         },
         {"Team donation level 1 dont has bonuses.",
          "Team donation bonus for level 0 defined by has no level definition.",
          "Personal donation level 1 dont has bonuses.",
          "Donation bonus can't have zero level. Start assign levels from 1."}},
        // A conflict needs no donation stage, as long as it defines no donations.
        {[](State& s) {
             // The bonuses stay in place here, so they alone are enough to trigger the message.
             s.Stages->erase(s.Stages->begin());
             s.DonationBonusLevels->clear();
         },
         {"Conflict dont has 'donation' stage but defines donation bonuses. Remove donations from conflict "
          "or switch on donation stage"}},
        {[](State& s) { s.Stages->front().Period = {}; }, {"Donation stage period is invalid."}},
        {[](State& s) { s.Stages->pop_back(); },
         {"ValidateStages validator failed with error The final stage is missing\n"}},
        {[](State& s) {
             // The only point serves general level 1, so with two generals level 2 is the one
             // reported. Clearing BonusTime causes the other message.
             s.GeneralsCount = 2;
             s.PointsOfInterest->front().GeneralLevel = 1;
             s.PointsOfInterest->front().BonusTime = {};
         },
         {"well deploy time can't be 0", "PointOfInterest for general lvl 2 not defined. Remove generals or "
                                         "add PointOfInterest for each general level"}},
        {[](State& s) { s.Quests->front() = Quest(3); },
         {"Quest level 0 must be minimum level", "Quest level 2 is missed in the sequence."}},
        {[](State& s) { s.Quests->front() = {}; },
         {"Quest has no name.", "Total weight of all quests t lvl 0 is 0.", "Quest . Set quest Type.",
          "Quest  active time can't be zero", "Quest  de[loy cooldown can't be zero"}},
    };
    for (const auto& [spoil, problems] : cases) {
        // A new state for each case keeps one flaw from leaking into the next.
        State state = SoundConflict();
        spoil(state);
        EXPECT_EQ(ProblemsOf(state), problems);
    }
}

TEST(ConflictQueries, ATeamReachesTheNeighboursOfWhatItHolds) {
    GlobalConflictState conflict;
    // Team A holds 1, 2 and 4. Node 3 links to a node 9 that is not in the list: queries for A
    // never follow that link, while the one for B throws.
    conflict.Map.emplace().Nodes = {
        {.Id = 1, .LinkedNodes = std::vector{2, 3, 4}, .NodeStatus = NodeStatus::Captured, .Owner = "A"},
        {.Id = 2, .BaseForTeam = "A", .LinkedNodes = std::vector{3}, .NodeStatus = NodeStatus::Base},
        {.Id = 3, .LinkedNodes = std::vector{9}, .Owner = "B"},
        {.Id = 4, .NodeStatus = NodeStatus::Captured, .Owner = "A"}};
    // Addresses are compared, so the query must return pointers to the nodes inside the conflict
    // and not to copies.
    const auto node = [&](int32_t id) { return &GetNode(conflict, id); };

    // Nodes 1 and 2 both link to 3, and the result keeps it twice; a caller that needs distinct
    // nodes must remove duplicates.
    EXPECT_THAT(GetReachableNodes(conflict, "A", false), ElementsAre(node(3), node(3)));
    // The flag adds linked nodes that the team has captured itself, here 4, but not its base 2.
    EXPECT_THAT(GetReachableNodes(conflict, "A", true), ElementsAre(node(3), node(4), node(3)));
    EXPECT_THROW(GetReachableNodes(conflict, "B", true), std::out_of_range);
}

TEST(ConflictQueries, APointIsDeployedUntilItCanBeDeployedAgain) {
    // The clock shows 11:00, one hour before the point can be deployed again.
    DeviceClock::SetSource([] { return Noon - Hour; });
    const PointOfInterest poi{.NodeId = 7, .OwnerTeam = "A", .NextDeploy = Noon, .GeneralLevel = 2};
    const PlayerState general{.TeamId = "A", .GeneralLevel = 2};
    const PlayerState soldier{.TeamId = "A"};
    const PlayerState enemy{.TeamId = "B", .GeneralLevel = 2};

    EXPECT_TRUE(IsDeployed(poi));
    EXPECT_TRUE(IsDeployed(poi, {}, 7));
    // The last argument narrows the question to one node, and the point stands on 7.
    EXPECT_FALSE(IsDeployed(poi, {}, 8));
    // The limit is exclusive: at exactly NextDeploy the point no longer counts as deployed.
    EXPECT_FALSE(IsDeployed(poi, Noon));
    EXPECT_FALSE(IsDeployable(poi, &general));
    EXPECT_TRUE(IsDeployable(poi, &general, Noon));
    // Soldier lacks the general level, enemy belongs to another team, and a null player cannot
    // match a point that has an owner.
    for (const PlayerState* other : {&soldier, &enemy, static_cast<const PlayerState*>(nullptr)})
        EXPECT_FALSE(IsDeployable(poi, other, Noon));
    // A point without owner or general level asks nothing of the player, so even null passes,
    // unless the point is Auto.
    EXPECT_TRUE(IsDeployable({}, nullptr));
    EXPECT_FALSE(IsDeployable({.Auto = true}, nullptr));
}

TEST(ConflictQueries, TheRegisterSkipsExpiredPointsAndLosesNoneBetweenThreads) {
    DeviceClock::SetSource([] { return Noon; });
    DeployedPointsOfInterest deployed;
    deployed.AddDeployed(PointOfInterest{.Id = "old", .OwnerTeam = "A", .NextDeploy = Noon - Hour}, true);
    // NextDeploy equal to the current time still counts for the register, unlike in IsDeployed
    // above.
    deployed.AddDeployed(PointOfInterest{.Id = "new", .OwnerTeam = "A", .NextDeploy = Noon}, true);
    deployed.AddDeployed(std::nullopt, false);
    {
        const auto addMany = [&] {
            for (int i = 0; i < 1000; ++i)
                deployed.AddDeployed(PointOfInterest{.Id = "old", .OwnerTeam = "B"}, false);
        };
        // The jthreads join at the end of this block, so the counts below are read after both have
        // finished.
        const std::jthread first(addMany);
        const std::jthread second(addMany);
    }
    // The sum is "new" plus 2 x 1000 from the threads. The expired point of team A and the empty
    // optional add nothing, and equal Ids are not merged.
    EXPECT_EQ(deployed.Count(), 2001);
    EXPECT_EQ(deployed.GetTeamPois("B").size(), 2000u);
    EXPECT_TRUE(deployed.HasTeamPoi("new", "A"));
    EXPECT_FALSE(deployed.HasTeamPoi("old", "A"));
}

} // namespace
