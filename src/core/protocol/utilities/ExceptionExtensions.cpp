/*
 * Turns an exception and the chain nested in it into one line of text by rethrowing each in turn
 * and recursing.
 */
#include "core/protocol/utilities/ExceptionExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

// Call it only inside a catch block, since elsewhere there is no current exception type.
std::string TypeOfCurrentException() {
    const char* const mangled = abi::__cxa_current_exception_type()->name();
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : mangled;
}

} // namespace

std::string ExceptionExtensions::Flatten(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& outer) {
        const std::string text = TypeOfCurrentException() + ": " + outer.what();
        // std::throw_with_nested adds std::nested_exception as a second base, which this
        // cross-cast finds.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&outer);
        return nested ? text + Flatten(nested->nested_ptr()) : text;
    } catch (...) {
        return TypeOfCurrentException();
    }
}
