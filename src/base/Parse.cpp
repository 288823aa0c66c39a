/*
 * Turns text into numbers and booleans and back, and offers small string helpers that know only
 * ASCII. The numeric parsers share TryParseNumber, which trims, converts and reports failure as an
 * empty optional; ParseNumber turns that into an exception. Nothing here keeps state between
 * calls.
 */
#include "base/Parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and so fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses values out of range, leftovers as in "12abc", and the "inf" and "nan" that
    // from_chars reads for floating-point types.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
    if (const std::optional<Number> value = TryParseNumber<Number>(text))
        return *value;
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
}

std::string ToSignificantDigits(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) // Also negative zero.
        return "0";
    // G changes to an exponent once the number has more whole digits than asked for: with 7
    // digits, 1234567 prints in full but 12345678 as 1.234568E+07.
    return fmt::format("{:.{}G}", value, digits);
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::optional<int32_t> TryParseInt(std::string_view text) {
    return TryParseNumber<int32_t>(text);
}

std::optional<uint32_t> TryParseUInt(std::string_view text) {
    return TryParseNumber<uint32_t>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

int32_t ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text, "a 32-bit integer");
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

std::string ToText(float value) {
    // The float is widened to double on the way, and seven digits hide the noise this exposes:
    // 0.1f prints as 0.1.
    return ToSignificantDigits(value, 7);
}

std::string ToText(double value) {
    return ToSignificantDigits(value, 15);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // Blank text gives npos, which min turns into the full size, so everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // When nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would match at 0 for ever, so it leaves the text as it is. The search goes on
    // behind each match and never rescans inserted text: "aaa" with "aa" replaced by "b" gives
    // "ba".
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}
