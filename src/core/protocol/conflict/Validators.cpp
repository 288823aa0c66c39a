/*
 * Checks a conflict's description one aspect at a time and collects the problems as error
 * messages. Each validator appends to one shared list and then returns whether that list is free
 * of errors, so its answer also covers what was there before it ran. Faults of content become
 * messages, while an absent part, a repeated team or a missing mandatory stage is thrown.
 * GlobalConflictValidatorDummy runs the validators in a fixed order and turns what they throw into
 * messages too. The state is only read.
 */
#include "core/protocol/conflict/Validators.h"

#include "base/Parse.h"
#include "core/protocol/conflict/Required.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace GlobalConflict {
namespace {

using Messages = ValidatorMessageCollection;
using Levels = std::vector<int32_t>;

// The arguments are evaluated before the condition is looked at, even when nothing is reported. A
// caller must therefore not dereference an empty optional in them and count on the condition to
// prevent it.
template <class... Args>
void ErrorIf(bool condition, Messages& messages, fmt::format_string<Args...> text, Args&&... args) {
    if (condition)
        messages.Add(MessageLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

// A linear search, which is enough for the short lists of teams and levels here.
bool Contains(const auto& values, const auto& value) {
    return std::ranges::find(values, value) != values.end();
}

// In the order of first appearance.
Levels Distinct(const Levels& levels) {
    Levels distinct;
    for (const int32_t level : levels)
        if (!Contains(distinct, level))
            distinct.push_back(level);
    return distinct;
}

// Gives the first stage of the type, or null if there is none, and throws if the list itself is
// absent. The pointer leads into the state's own vector, so it holds only while that vector is
// unchanged.
const StageDef* FindStage(const GlobalConflictState& state, StageType type) {
    const auto& stages = Required(state.Stages, "Stages");
    const auto found = std::ranges::find(stages, type, &StageDef::Id);
    return found != stages.end() ? &*found : nullptr;
}

// Works for both DonationBonusLevels and DonationBonus, since both have Team and Level. Repeated
// levels are kept.
Levels DonationLevelsOf(const auto& entries, bool team) {
    Levels levels;
    for (const auto& entry : entries)
        if (entry.Team == team)
            levels.push_back(entry.Level);
    return levels;
}

// Compares in both directions. With levels {1, 2} and bonus levels {1, 3, 3}, it reports that
// level 2 has no bonuses and, once, that level 3 has no definition.
void MatchLevelsWithBonuses(std::string_view kind, const Levels& levels, const Levels& bonusLevels,
                            Messages& messages) {
    for (const int32_t level : levels)
        ErrorIf(!Contains(bonusLevels, level), messages, "{} donation level {} dont has bonuses.", kind,
                level);
    // Several bonuses may belong to one level, so repeats are dropped to avoid reporting that
    // level once per bonus.
    for (const int32_t level : Distinct(bonusLevels))
        ErrorIf(!Contains(levels, level), messages,
                "{} donation bonus for level {} defined by has no level definition.", kind, level);
}

// Levels must start at 0 and have no gaps, and the weights within a level must not add up to 0.
void CheckQuestLevels(const std::vector<NodeQuest>& quests, Messages& messages) {
    // The sums are 64-bit, so that adding many 32-bit weights does not overflow. The map also
    // records which levels occur, which the search for gaps below relies on.
    OrderedMap<int32_t, int64_t> weights;
    for (const NodeQuest& quest : quests)
        weights[quest.QuestLevel] += quest.Weight;
    for (const auto& [level, weight] : weights)
        ErrorIf(weight == 0, messages, "Total weight of all quests t lvl {} is 0.", level);
    // An empty list has no lowest or highest quest, and the iterators found below could not be
    // dereferenced.
    if (quests.empty())
        return;

    const auto [lowest, highest] = std::ranges::minmax_element(quests, {}, &NodeQuest::QuestLevel);
    ErrorIf(lowest->QuestLevel != 0, messages, "Quest level 0 must be minimum level");
    // The highest level exists by definition, so the loop stops before it. Levels 0, 1 and 3
    // report 2. Levels 2 and 3 report no gap, only the wrong minimum above.
    for (int32_t level = lowest->QuestLevel; level < highest->QuestLevel; ++level)
        ErrorIf(!weights.Contains(level), messages, "Quest level {} is missed in the sequence.", level);
}

} // namespace

// Counts afresh on each call, so the result follows messages that were added or removed directly
// through the vector.
int32_t ValidatorMessageCollection::CountByLevel(MessageLevel level) const {
    return static_cast<int32_t>(std::ranges::count(*this, level, &ValidatorMesage::Level));
}

bool ValidateBasics::IsValid(const GlobalConflictState& state, Messages& messages) const {
    ErrorIf(IsBlank(state.Id), messages, "Conflict ID not set");
    ErrorIf(state.PrizePlaces <= 0, messages, "PrizePlaces must be greater than 0");
    ErrorIf(state.PrizesCount <= 0, messages, "PrizesCount must be greater than 0");
    ErrorIf(state.MaxPointsOfInterestAtNode <= 0, messages,
            "MaxPointsOfInterestAtNode must be greater than 0");
    ErrorIf(state.MaxSameTypePointsOfInterestAtNode <= 0, messages,
            "MaxSameTypePointsOfInterestAtNode must be greater than 0");
    // Throws if there is no map. The checks above do not need one, so their messages are already
    // in the list by then.
    ErrorIf(IsBlank(Required(state.Map, "Map").TextureId), messages, "Map ID not set");

    // The edges belong to the map: 1 and -1 pass, 1.5 does not. One message covers both
    // coordinates of a node.
    for (const NodeState& node : NodesOf(state))
        ErrorIf(std::abs(node.PositionX) > 1 || std::abs(node.PositionY) > 1, messages,
                "{} position ({},{}) is out of the map.", node.Id, ToText(node.PositionX),
                ToText(node.PositionY));
    // A separate loop, so that all position messages come before those about points.
    for (const NodeState& node : NodesOf(state))
        ErrorIf(node.WinPoints == 0 && node.NodeStatus != NodeStatus::Base, messages, "{} WinPoints = 0",
                node.Id);
    return messages.Errors() == 0;
}

bool ValidateBaseNodeForTeam::IsValid(const GlobalConflictState& state, Messages& messages) const {
    const auto& nodes = NodesOf(state);
    for (const NodeState& node : nodes)
        ErrorIf(node.NodeStatus == NodeStatus::Base && IsBlank(node.BaseForTeam), messages,
                "Set BaseForTeam for Node#{}.", node.Id);

    // The node messages above are kept even if the list of teams is absent and this throws.
    const auto& teams = Required(state.Teams, "Teams");
    // A repeated team ends this validator with an exception before the search for bases, which
    // would otherwise report the same team more than once.
    for (const std::string& team : teams)
        if (std::ranges::count(teams, team) > 1)
            throw std::invalid_argument(fmt::format("The team {} is listed more than once", team));
    for (const std::string& team : teams) {
        // An absent BaseForTeam equals no team, so such nodes need no check of their own.
        const auto isItsBase = [&](const NodeState& node) { return node.BaseForTeam == team; };
        ErrorIf(std::ranges::none_of(nodes, isItsBase), messages, "{} dont have base node (Node Status).",
                team);
    }
    return messages.Errors() == 0;
}

bool ValidateTeams::IsValid(const GlobalConflictState& state, Messages& messages) const {
    const auto& teams = Required(state.Teams, "Teams");
    // Stops here, since without teams each BaseForTeam that is set would be reported as invalid as
    // well.
    if (teams.empty()) {
        messages.Add(MessageLevel::Error, "Conflict must have at least one team");
        return false;
    }
    // The blank test has to stay outside ErrorIf, because the arguments dereference BaseForTeam
    // whether or not there is an error. A blank value is left to ValidateBaseNodeForTeam, which
    // knows whether the node needs one.
    for (const NodeState& node : NodesOf(state))
        if (!IsBlank(node.BaseForTeam))
            ErrorIf(!Contains(teams, *node.BaseForTeam), messages,
                    "Node#{}.BaseForTeam has invalid value '{}'.", node.Id, *node.BaseForTeam);
    return messages.Errors() == 0;
}

bool ValidateDonationBonusLevels::IsValid(const GlobalConflictState& state, Messages& messages) const {
    // The donation stage decides which rules apply. Both lists must be present in either case,
    // though without the stage they must be empty.
    const bool hasStage = FindStage(state, StageType::Donation) != nullptr;
    const auto& levels = Required(state.DonationBonusLevels, "DonationBonusLevels");
    const auto& bonuses = Required(state.DonationBonuses, "DonationBonuses");
    if (!hasStage) {
        // Has to be constexpr, because fmt checks a format string against its arguments at compile
        // time. The placeholder takes "levels" or "bonuses".
        static constexpr std::string_view unused =
            "Conflict dont has 'donation' stage but defines donation {}. Remove donations from conflict or "
            "switch on donation stage";
        ErrorIf(!levels.empty(), messages, unused, "levels");
        ErrorIf(!bonuses.empty(), messages, unused, "bonuses");
        return messages.Errors() == 0;
    }

    // If just one list is empty, the matching below also reports each level in the other, so one
    // omission can give several messages.
    ErrorIf(levels.empty(), messages,
            "No donation bonus levels defined. Switch off donation stage or define levels.");
    ErrorIf(bonuses.empty(), messages,
            "No donation bonuses defined. Switch off donation stage or define dontion bonuses.");
    // Team and personal levels are matched apart, so a team bonus for level 1 does not satisfy a
    // personal level 1.
    MatchLevelsWithBonuses("Team", DonationLevelsOf(levels, true), DonationLevelsOf(bonuses, true), messages);
    MatchLevelsWithBonuses("Personal", DonationLevelsOf(levels, false), DonationLevelsOf(bonuses, false),
                           messages);

    // Needs its own test, because a level 0 that has a bonus for level 0 passes the matching
    // above. The lambda is generic so that it serves both lists.
    const auto isAtZero = [](const auto& entry) { return entry.Level == 0; };
    ErrorIf(std::ranges::any_of(levels, isAtZero), messages,
            "Donation level can't have zero level. Start assign levels from 1.");
    ErrorIf(std::ranges::any_of(bonuses, isAtZero), messages,
            "Donation bonus can't have zero level. Start assign levels from 1.");
    return messages.Errors() == 0;
}

bool ValidateStages::IsValid(const GlobalConflictState& state, Messages& messages) const {
    // An empty list gets one message that names both mandatory stages. A list that has entries but
    // lacks one of them throws further down.
    if (Required(state.Stages, "Stages").empty()) {
        messages.Add(MessageLevel::Error, "Conflict must contain 'battle' and 'final' stages.");
        return false;
    }

    const StageDef* donation = FindStage(state, StageType::Donation);
    const StageDef* battle = FindStage(state, StageType::Battle);
    const StageDef* last = FindStage(state, StageType::Final);
    // Must come before the checks of the periods, which dereference both pointers. If both stages
    // are missing, the battle stage is the one named.
    if (!battle || !last)
        throw std::invalid_argument(battle ? "The final stage is missing" : "The battle stage is missing");

    // The donation stage is optional, so the pointer is tested before its period is read.
    ErrorIf(donation && donation->Period <= TimeSpan(), messages, "Donation stage period is invalid.");
    ErrorIf(battle->Period <= TimeSpan(), messages, "Battle stage period is invalid.");
    ErrorIf(last->Period <= TimeSpan(), messages, "Final stage period is invalid.");
    return messages.Errors() == 0;
}

bool ValidatePointOfInterest::IsValid(const GlobalConflictState& state, Messages& messages) const {
    const auto& points = Required(state.PointsOfInterest, "PointsOfInterest");
    // A point with an empty bonus list gets a message, but one with no list at all throws and ends
    // this validator, leaving later points unchecked.
    for (const PointOfInterest& point : points)
        ErrorIf(Required(point.Bonuses, "Bonuses").empty(), messages, "{} has no bonuses defined",
                point.Id.value_or(""));
    // Goes over two pointers to members, so that both durations share one check. The cooldowns of
    // all points are checked before any bonus time.
    for (const auto time : {&PointOfInterest::DeployCooldown, &PointOfInterest::BonusTime})
        for (const PointOfInterest& point : points)
            ErrorIf(point.*time <= TimeSpan(), messages, "{} deploy time can't be 0", point.Id.value_or(""));

    // A negative count would make the loop below run zero times and pass unnoticed, so it is
    // refused here.
    if (state.GeneralsCount < 0)
        throw std::out_of_range("GeneralsCount is negative");
    // The counter is 64-bit so that it can step past the largest 32-bit count and end the loop.
    // With a count of 3 and points for levels 1 and 3, level 2 is reported. Points with
    // GeneralLevel 0 belong to no general and never match.
    for (int64_t level = 1; level <= state.GeneralsCount; ++level)
        ErrorIf(std::ranges::count(points, level, &PointOfInterest::GeneralLevel) == 0, messages,
                "PointOfInterest for general lvl {} not defined. Remove generals or add PointOfInterest for "
                "each general level",
                level);
    return messages.Errors() == 0;
}

// An empty list of quests is valid, as no check here then finds anything, but an absent one
// throws.
bool ValidateQuests::IsValid(const GlobalConflictState& state, Messages& messages) const {
    const auto& quests = Required(state.Quests, "Quests");
    for (const NodeQuest& quest : quests)
        ErrorIf(IsBlank(quest.Id), messages, "Quest has no name.");
    CheckQuestLevels(quests, messages);

    for (const NodeQuest& quest : quests) {
        // A quest without an id is still checked, and its messages show an empty name.
        const std::string id = quest.Id.value_or("");
        ErrorIf(IsBlank(quest.ClientType), messages, "Quest {}. Set quest Type.", id);
        ErrorIf(quest.ActiveTime <= TimeSpan(), messages, "Quest {} active time can't be zero", id);
        ErrorIf(quest.DeployCooldown <= TimeSpan(), messages, "Quest {} de[loy cooldown can't be zero", id);
    }
    return messages.Errors() == 0;
}

// The order here is the order of running and so of the messages. The names are kept as
// string_view, which works because literals live as long as the program.
GlobalConflictValidatorDummy::GlobalConflictValidatorDummy() {
    _validator.push_back({"ValidateBasics", std::make_unique<ValidateBasics>()});
    _validator.push_back({"ValidateBaseNodeForTeam", std::make_unique<ValidateBaseNodeForTeam>()});
    _validator.push_back({"ValidateTeams", std::make_unique<ValidateTeams>()});
    _validator.push_back({"ValidateDonationBonusLevels", std::make_unique<ValidateDonationBonusLevels>()});
    _validator.push_back({"ValidateStages", std::make_unique<ValidateStages>()});
    _validator.push_back({"ValidatePointOfInterest", std::make_unique<ValidatePointOfInterest>()});
    _validator.push_back({"ValidateQuests", std::make_unique<ValidateQuests>()});
}

// True only if every validator returned true. As they share the list, one error makes all later
// validators return false too, and an error already present on entry makes the whole result false.
bool GlobalConflictValidatorDummy::IsValid(const GlobalConflictState& state, Messages& messages) const {
    bool result = true;
    // The try block sits inside the loop, so an exception ends only the validator that threw it.
    // The messages it had added stay, followed by one with its name and the exception's text.
    for (const auto& [name, validator] : _validator) {
        try {
            if (!validator->IsValid(state, messages))
                result = false;
        } catch (const std::exception& error) {
            messages.Add(MessageLevel::Error,
                         fmt::format("{} validator failed with error {}\n", name, error.what()));
            result = false;
        }
    }
    return result;
}

} // namespace GlobalConflict
