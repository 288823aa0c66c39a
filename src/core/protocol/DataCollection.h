#pragma once

#include "base/Bytes.h"

#include <optional>
#include <tuple>
#include <vector>

// The body of every request and every answer. A request is signed by MessageCoder; an answer is not.
struct DataCollection {
    std::optional<Bytes> Request;  // the serialized header of a request
    std::optional<Bytes> Response; // the serialized verdict of an answer
    std::optional<Bytes> Data;     // the call's payload: a CommandBatch up, a DefsData down
    std::optional<Bytes> State;    // with a batch, the profile after it

    static constexpr auto Fields(auto field) {
        using R = DataCollection;
        return std::tuple{field(1, "Request", &R::Request), field(2, "Response", &R::Response),
                          field(3, "Data", &R::Data), field(4, "State", &R::State)};
    }
};

// A debugging log of request bodies exactly as they were posted, one for each attempt.
struct BenchmarkRequest {
    std::optional<std::vector<Bytes>> SerializedRequest{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = BenchmarkRequest;
        return std::tuple{field(1, "SerializedRequest", &R::SerializedRequest)};
    }
};
