/*
 * Defines a player's public profile and the records inside it as plain data. Each Fields function
 * gives a caller's functor a number, a name and a member pointer for every field, so that generic
 * code can handle the records without knowing their types. A new ProfileDTO is already stamped
 * with the device's time, and its collections are present but empty.
 */
#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "base/OrderedMap.h"
#include "base/Ticks.h"
#include "base/UtcClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct Achievement {
    DateTime Time;
    std::optional<std::string> DefId;
    int32_t SlotId = 0;

    static constexpr auto Fields(auto field) {
        using R = Achievement;
        return std::tuple{field(0, "Time", &R::Time), field(1, "DefId", &R::DefId),
                          field(2, "SlotId", &R::SlotId)};
    }
};

struct PlayerTitle {
    DateTime Time;
    std::optional<std::string> DefId;

    static constexpr auto Fields(auto field) {
        using R = PlayerTitle;
        return std::tuple{field(0, "Time", &R::Time), field(1, "DefId", &R::DefId)};
    }
};

// What other players may see of a player.
struct ProfileDTO {
    Guid PlayerId;
    DateTime UpdateTime = DeviceClock::UtcNow();
    // Both the list and each entry can be absent, so a reader has two things to test.
    // std::in_place makes the list start out empty rather than absent, unlike Title below.
    std::optional<std::vector<std::optional<Achievement>>> Achievements{std::in_place};
    std::optional<PlayerTitle> Title;
    std::optional<OrderedMap<std::string, std::optional<std::string>>> StrStats{std::in_place};
    std::optional<OrderedMap<std::string, int64_t>> IntStats{std::in_place};
    bool IsBot = false;
    std::optional<std::string> Nick;
    std::optional<std::string> Avatar;
    std::optional<std::string> Country;
    int32_t Level = 0;
    // Starts at the latest possible date, so a profile has no earlier expiry until one is set.
    DateTime Expiry = DateTime::MaxValue();
    Guid CreatedBy;
    int32_t Version = 0;
    std::optional<OrderedMap<std::string, std::optional<Bytes>>> BinStats{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = ProfileDTO;
        // The numbers run from 0 to 14 in the order of the members. A new field needs a number of
        // its own, and the number and name of an existing one belong together.
        return std::tuple{field(0, "PlayerId", &R::PlayerId),
                          field(1, "UpdateTime", &R::UpdateTime),
                          field(2, "Achievements", &R::Achievements),
                          field(3, "Title", &R::Title),
                          field(4, "StrStats", &R::StrStats),
                          field(5, "IntStats", &R::IntStats),
                          field(6, "IsBot", &R::IsBot),
                          field(7, "Nick", &R::Nick),
                          field(8, "Avatar", &R::Avatar),
                          field(9, "Country", &R::Country),
                          field(10, "Level", &R::Level),
                          field(11, "Expiry", &R::Expiry),
                          field(12, "CreatedBy", &R::CreatedBy),
                          field(13, "Version", &R::Version),
                          field(14, "BinStats", &R::BinStats)};
    }
};

struct ProfileDTOArray {
    std::optional<std::vector<std::optional<ProfileDTO>>> Array;

    static constexpr auto Fields(auto field) {
        using R = ProfileDTOArray;
        return std::tuple{field(0, "Array", &R::Array)};
    }
};
