/*
 * Describes a side by its type, its colour and a list of attitudes towards other teams. The sign
 * of an attitude decides everything: IsAllyWith and IsEnemyWith both read it through GetAttitude,
 * and IsNeutral is what remains when neither holds. The static versions take the asking team as a
 * pointer too, so callers need not check it for null first. The name tables at the end give the
 * enumerators their text.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

#include <vector>

// One side in the camp's quarrels. Attitudes are one-way: a team may hate another that ignores it.
class Team final : public Component {
public:
    enum class TeamTypes {
        Player,
        PlayerUnit,
        Enemy,
        Villagers,
        Wolfs,
        Bears,
        Skeletons,
        Goblins,
        Spiders,
        Chickens,
        TD_Mobs,
        Towers,
        HolyTree
    };
    enum class TeamColors { Blue, Red, Yellow, Purple, Black };

    struct TeamAttitude {
        // The leading colons are needed because the member has the same name as its type.
        Ref<::Team> Team;
        // Friendly above 0, hostile below.
        float Attitude = 0;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("Team", &TeamAttitude::Team), field("Attitude", &TeamAttitude::Attitude)};
        }
    };

    // All three are false when either team is missing.
    static bool IsAllyWith(const Team* owner, const Team* other) { return owner && owner->IsAllyWith(other); }
    // The answer is the owner's view only. If A lists B at -1 and B does not list A, A is an enemy
    // of B while B is neutral to A.
    static bool IsEnemyWith(const Team* owner, const Team* other) {
        return owner && owner->IsEnemyWith(other);
    }
    // Compares the objects, not the types: two teams of type Enemy are not team mates.
    static bool IsTeamMateOf(const Team* owner, const Team* other) { return owner && owner == other; }

    TeamTypes GetTeamType() const { return _teamType; }
    TeamColors TeamColor() const { return _teamColor; }
    const std::vector<TeamAttitude>& Attitudes() const { return _attitudes; }

    // 0 towards a team that is not listed.
    float GetAttitude(const Team* team) const;
    // A team is always its own ally and never its own enemy.
    bool IsAllyWith(const Team* team) const { return team == this || GetAttitude(team) > 0; }
    bool IsEnemyWith(const Team* team) const { return team != this && GetAttitude(team) < 0; }
    // A null team has attitude 0 and is not this one, so it counts as neutral.
    bool IsNeutral(const Team* team) const { return !IsAllyWith(team) && !IsEnemyWith(team); }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("TeamType", &Team::_teamType), field("TeamColor", &Team::_teamColor),
                          field("Attitudes", &Team::_attitudes)};
    }

private:
    TeamTypes _teamType = TeamTypes::Player;
    TeamColors _teamColor = TeamColors::Blue;
    std::vector<TeamAttitude> _attitudes;
};

constexpr auto EnumNames(Team::TeamTypes) {
    using T = Team::TeamTypes;
    // Every enumerator has its row here; a new one needs a row as well to have a name.
    return NameTable<T>({{T::Player, "Player"},
                         {T::PlayerUnit, "PlayerUnit"},
                         {T::Enemy, "Enemy"},
                         {T::Villagers, "Villagers"},
                         {T::Wolfs, "Wolfs"},
                         {T::Bears, "Bears"},
                         {T::Skeletons, "Skeletons"},
                         {T::Goblins, "Goblins"},
                         {T::Spiders, "Spiders"},
                         {T::Chickens, "Chickens"},
                         {T::TD_Mobs, "TD_Mobs"},
                         {T::Towers, "Towers"},
                         {T::HolyTree, "HolyTree"}});
}

constexpr auto EnumNames(Team::TeamColors) {
    using enum Team::TeamColors;
    return NameTable<Team::TeamColors>(
        {{Blue, "Blue"}, {Red, "Red"}, {Yellow, "Yellow"}, {Purple, "Purple"}, {Black, "Black"}});
}
