/*
 * Turns numbers into text by a pattern and fills placeholders in translated texts. FormatList
 * scans a text and hands what stands between braces to Fill, which picks the argument and lets it
 * format itself. A number with a pattern goes on to FormatNumber, which reduces either kind of
 * pattern to DigitCounts, from which WriteDigits does the actual writing.
 */
#include "base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

struct DigitCounts {
    size_t Whole = 1;
    size_t LeastDecimals = 0;
    size_t MostDecimals = 0;
};

std::string WriteDigits(double value, DigitCounts counts) {
    // Rounds to the most decimals allowed; the zeros beyond the least are then stripped. With
    // "#0.0#", 2.5 becomes "2.50" and then "2.5", while 3 stops at "3.0".
    const std::string fixed = fmt::format("{:.{}f}", std::abs(value), counts.MostDecimals);
    std::string whole = fixed.substr(0, fixed.find('.'));
    std::string decimals = fixed.substr(fixed.size() - counts.MostDecimals);
    while (decimals.size() > counts.LeastDecimals && decimals.ends_with('0'))
        decimals.pop_back();
    // A lone zero counts as no digit, so only the padding can bring it back: 0.5 is ".5" with
    // "#.0" but "0.5" with "0.0".
    if (whole == "0")
        whole.clear();
    // No sign for what rounds to zero: -0.04 with "F1" is "0.0", not "-0.0".
    const bool negative = value < 0 && fixed.find_first_of("123456789") != fixed.npos;
    return fmt::format("{}{:0>{}}{}{}", negative ? "-" : "", whole, std::max(counts.Whole, whole.size()),
                       decimals.empty() ? "" : ".", decimals);
}

std::string WritePicture(double value, std::string_view pattern) {
    const size_t first = pattern.find_first_of("#0");
    if (first == pattern.npos)
        return ToText(value);
    const size_t end = pattern.find_last_of("#0") + 1;
    // A point after the last digit place belongs to the trailing text, and a missing one is npos;
    // clamping turns both into `end`, meaning no decimals. So "0 pts." writes 7 as "7 pts.".
    const size_t point = std::clamp(pattern.find('.', first), first, end);
    const std::string_view whole = pattern.substr(first, point - first);
    const std::string_view decimals = point < end ? pattern.substr(point + 1, end - point - 1) : "";
    // Without a 0 among the decimals rfind gives npos, and adding 1 wraps it to 0.
    const DigitCounts counts{.Whole = static_cast<size_t>(std::ranges::count(whole, '0')),
                             .LeastDecimals = decimals.rfind('0') + 1,
                             .MostDecimals = decimals.size()};
    return fmt::format("{}{}{}", pattern.substr(0, first), WriteDigits(value, counts), pattern.substr(end));
}

// The placeholder comes without its braces.
std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<uint32_t> index = TryParseUInt(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    return arguments.begin()[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatArgument::ToString(std::string_view numberPattern) const {
    // A number without a pattern uses its stored text, which for large integers keeps digits that
    // the double has lost. A pattern on anything but a number is ignored.
    return _number && !numberPattern.empty() ? FormatNumber(*_number, numberPattern) : _text;
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value))
        return ToText(value);
    const std::optional<uint32_t> count =
        pattern.size() <= 3 ? TryParseUInt(pattern.substr(1)) : std::nullopt;
    // "D0" still asks for one digit, so that zero is not written as nothing.
    if (count && pattern.front() == 'D')
        return WriteDigits(value, {.Whole = std::max(*count, 1u)});
    if (count && pattern.front() == 'F')
        return WriteDigits(value, {.LeastDecimals = *count, .MostDecimals = *count});
    return WritePicture(value, pattern);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        const std::optional<std::string> filled =
            close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // "{{0}}" ends up here too: its placeholder would be "{0", which is no index, so one
            // brace is written and both are skipped. The result is "{0}". Filled-in text is never
            // scanned again, so braces in an argument stay as they are.
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}
