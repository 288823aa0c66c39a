#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// A numbered operation of a backend service.
struct TypedApiCall {
    int32_t Type = 0; // one of GlobalConflictApiTypes, or a PlayerProfileApi
    std::optional<Bytes> Data;

    static constexpr auto Fields(auto field) {
        using R = TypedApiCall;
        return std::tuple{field(0, "Type", &R::Type), field(1, "Data", &R::Data)};
    }
};

// A request that the backend hands on to one of its modules.
struct ExtensionModuleRequest {
    std::optional<std::string> ModuleType;
    std::optional<Bytes> Request;

    static constexpr auto Fields(auto field) {
        using R = ExtensionModuleRequest;
        return std::tuple{field(0, "ModuleType", &R::ModuleType), field(1, "Request", &R::Request)};
    }
};
