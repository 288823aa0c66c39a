#pragma once

#include <exception>
#include <string>

// The message of the exception that this one was thrown around by std::throw_with_nested; else empty.
inline std::string InnerExceptionText(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return {};
}
