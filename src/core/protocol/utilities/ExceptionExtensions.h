#pragma once

#include <exception>
#include <string>

namespace ExceptionExtensions {

// "type: message" of the error, directly followed by those of the errors nested in it.
// Empty for no error.
std::string Flatten(const std::exception_ptr& error);

} // namespace ExceptionExtensions
