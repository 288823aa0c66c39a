#pragma once

#include <stdexcept>
#include <string>

enum class SharedLogicExceptionType { WRONG_COMMANDS_ORDER, LOST_COMMANDS, PROMO_CODE_ERROR };

// Commands reached the shared logic out of order, or with a gap between them.
class SharedLogicException : public std::runtime_error {
public:
    SharedLogicException(SharedLogicExceptionType type, const std::string& message)
        : std::runtime_error(message), ExceptionType(type) {}

    SharedLogicExceptionType ExceptionType;
};
