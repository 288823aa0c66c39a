#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// Each module's serialized state, by the module's name. The order is part of the control hash.
using ModuleStates = OrderedMap<std::string, std::optional<Bytes>>;

namespace S {

// The root of all that is saved of a player.
struct UserProfile {
    std::optional<Bytes> UserId;     // Guid::ToBytes
    int32_t CommandSerialNumber = 0; // of the last command applied
    std::optional<ModuleStates> ModulesDict{std::in_place};
    int32_t Version = 0;
    int32_t SerializationVersion = 0;
    uint32_t SharedLogicVersion = 0;

    static constexpr auto Fields(auto field) {
        using R = UserProfile;
        return std::tuple{field(1, "UserId", &R::UserId),
                          field(2, "CommandSerialNumber", &R::CommandSerialNumber),
                          field(3, "ModulesDict", &R::ModulesDict),
                          field(4, "Version", &R::Version),
                          field(5, "SerializationVersion", &R::SerializationVersion),
                          field(6, "SharedLogicVersion", &R::SharedLogicVersion)};
    }
};

// One module's serialized state on its own.
struct ModuleData {
    std::optional<std::string> ModuleName;
    std::optional<Bytes> Data;

    static constexpr auto Fields(auto field) {
        using R = ModuleData;
        return std::tuple{field(0, "ModuleName", &R::ModuleName), field(1, "Data", &R::Data)};
    }
};

} // namespace S
