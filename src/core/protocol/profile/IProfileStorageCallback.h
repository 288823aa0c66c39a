#pragma once

#include "core/protocol/profile/ProfileDTO.h"

#include <functional>

// The operations of the profile service, for TypedApiCall::Type in Request::PlayerProfile.
enum class PlayerProfileApi { None, Get, Put };

// The backend's store of public profiles.
class IProfileStorageCallback {
public:
    virtual ~IProfileStorageCallback() = default;

    virtual void Get(Guid playerId, std::function<void(bool found, const ProfileDTO&)> callback) = 0;
    virtual void Get(std::vector<Guid> playerIds,
                     std::function<void(bool found, const std::vector<ProfileDTO>&)> callback) = 0;
    virtual void Put(std::vector<ProfileDTO> profiles, std::function<void(bool done)> callback) = 0;
};
