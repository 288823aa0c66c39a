#pragma once

#include "base/EnumNames.h"
#include "base/Parse.h"
#include "core/di/TypeId.h"

// Reads the parameters that designers type into the definitions. A text that does not parse sets
// `error` and gives 0 or false.
namespace ParsingUtils {

int ParseInt(std::string_view text, bool& error);
// A comma counts as the decimal point.
float ParseFloat(std::string_view text, bool& error);
float ParseFloat(std::string_view text);
// "true", "yes", "false" or "no", in any case.
bool ParseBool(std::string_view text, bool& error);

// By name, in any case; nothing when no member has it.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool& error) {
    error = false;
    for (const auto& [value, name] : NamesOf<E>) {
        if (EqualsIgnoreCase(name, text))
            return value;
    }
    error = true;
    return std::nullopt;
}

void WarnOfUnidentifiedType(TypeId type);

// One of the above, or the text itself. Any other type gives a warning and no value, but no error.
template <typename T>
std::optional<T> Parse(std::string_view text, bool& error) {
    error = false;
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(text, error);
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(text, error);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseBool(text, error);
    } else if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(text, error);
    } else {
        WarnOfUnidentifiedType(TypeId::Of<T>());
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    bool error = false;
    return Parse<T>(text, error);
}

} // namespace ParsingUtils
