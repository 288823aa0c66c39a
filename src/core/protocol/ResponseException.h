#pragma once

#include "core/protocol/ResponseCode.h"

#include <exception>
#include <optional>
#include <string>

// Thrown by a rule to make the backend answer with a particular verdict.
class ResponseException : public std::exception {
public:
    explicit ResponseException(::ResponseCode responseCode, std::optional<std::string> debugMessage = {})
        : ResponseCode(responseCode), DebugMessage(std::move(debugMessage)) {}

    const char* what() const noexcept override { return "ResponseException"; }

    ::ResponseCode ResponseCode;
    std::optional<std::string> DebugMessage;
};
