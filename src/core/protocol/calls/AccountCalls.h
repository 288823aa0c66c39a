/*
 * Plain records for requests and replies about accounts, sessions and profiles, with no logic
 * beyond a field list. Each Fields hands the number, name and member pointer of its fields to the
 * callable it is given and returns the results as a tuple, so one list can serve several readers
 * and writers. Number, name and member have to stay in step when a field is added.
 */
#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The backend's calls about accounts and sessions. A player id held as bytes is Guid::ToBytes.

struct ResetRequest {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct ReplaceStateRequest {
    std::optional<Bytes> State; // a serialized profile

    static constexpr auto Fields(auto field) {
        using R = ReplaceStateRequest;
        return std::tuple{field(1, "State", &R::State)};
    }
};

struct DeleteUserRequest {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct ValidateSessionRequest {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct SetFacebookIdRequest {
    std::optional<std::string> FacebookId;
    bool Forced = false;

    static constexpr auto Fields(auto field) {
        using R = SetFacebookIdRequest;
        return std::tuple{field(1, "FacebookId", &R::FacebookId), field(2, "Forced", &R::Forced)};
    }
};

struct SetFacebookIdResponse {
    bool Success = false;
    // Absent unless set, so it needs a test before use even when Success is true.
    std::optional<Bytes> NewPlayerId;

    static constexpr auto Fields(auto field) {
        using R = SetFacebookIdResponse;
        return std::tuple{field(1, "Success", &R::Success), field(2, "NewPlayerId", &R::NewPlayerId)};
    }
};

struct GetProfileByFacebookIdRequest {
    std::optional<std::string> FacebookId;
    std::optional<Bytes> PlayerId;

    static constexpr auto Fields(auto field) {
        using R = GetProfileByFacebookIdRequest;
        // The numbers are 2 and 6, not the places 1 and 2 in the tuple, so a number can't be
        // worked out from its position.
        return std::tuple{field(2, "FacebookId", &R::FacebookId), field(6, "PlayerId", &R::PlayerId)};
    }
};

enum class GetProfileByFacebookIdCode { OK, FACEBOOK_ID_NOT_FOUND, USER_PROGRESS_NOT_FOUND };

struct GetProfileByFacebookIdResponse {
    std::optional<std::string> FacebookId;
    std::optional<Bytes> Profile;
    // Value-initialized to 0, which is OK. A reply that was never filled in therefore reads as OK,
    // and the absent Profile is what shows it.
    GetProfileByFacebookIdCode ResultCode{};

    static constexpr auto Fields(auto field) {
        using R = GetProfileByFacebookIdResponse;
        return std::tuple{field(1, "FacebookId", &R::FacebookId), field(2, "Profile", &R::Profile),
                          field(3, "ResultCode", &R::ResultCode)};
    }
};

struct GetRandomUserIds {
    // An absent list, an empty list and a list with absent entries are three different values
    // here.
    std::optional<std::vector<std::optional<std::string>>> IgnoreFacebookIds;
    std::optional<std::vector<std::optional<Bytes>>> IgnorePlayerIds;

    static constexpr auto Fields(auto field) {
        using R = GetRandomUserIds;
        return std::tuple{field(1, "IgnoreFacebookIds", &R::IgnoreFacebookIds),
                          field(2, "IgnorePlayerIds", &R::IgnorePlayerIds)};
    }
};

struct GetRandomUserIdsResponse {
    std::optional<std::vector<int32_t>> UserIds;

    static constexpr auto Fields(auto field) {
        using R = GetRandomUserIdsResponse;
        return std::tuple{field(1, "UserIds", &R::UserIds)};
    }
};
