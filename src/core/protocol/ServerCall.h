#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "core/protocol/Request.h"
#include "core/protocol/ResponseCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// One call as the backend sees it.
struct ServerRequest {
    std::optional<::Request> Request;
    std::optional<Bytes> Data;
    std::optional<Bytes> State; // the caller's serialized profile
    std::optional<std::string> HostAddr;

    static constexpr auto Fields(auto field) {
        using R = ServerRequest;
        return std::tuple{field(1, "Request", &R::Request), field(2, "Data", &R::Data),
                          field(3, "State", &R::State), field(4, "HostAddr", &R::HostAddr)};
    }
};

// Its answer, before that is split into a Response and a payload.
struct ServerResponse {
    ::ResponseCode ResponseCode{};
    Guid PlayerId;
    std::optional<Bytes> Data;
    std::optional<Bytes> ActualUserProfile; // the serialized profile as the backend holds it
    std::optional<std::string> DebugInfo;
    std::optional<Bytes> Token;
    int32_t ShortId = 0;

    static constexpr auto Fields(auto field) {
        using R = ServerResponse;
        return std::tuple{field(0, "ResponseCode", &R::ResponseCode),
                          field(1, "PlayerId", &R::PlayerId),
                          field(2, "Data", &R::Data),
                          field(3, "ActualUserProfile", &R::ActualUserProfile),
                          field(4, "DebugInfo", &R::DebugInfo),
                          field(5, "Token", &R::Token),
                          field(6, "ShortId", &R::ShortId)};
    }
};
