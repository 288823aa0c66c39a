#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text to values and back. None of it looks at the locale: the decimal separator is a point.

// These take the whole text, apart from white space around it and a leading plus.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<uint32_t> TryParseUInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
// Finite numbers only; an exponent is allowed.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// As above, but they throw std::invalid_argument.
int32_t ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// For people to read: 7 significant digits of a float and 15 of a double, no trailing zeros.
std::string ToText(float value);
std::string ToText(double value);

// Case and white space are those of ASCII.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
