/*
 * Turns spreadsheet cells into values by way of text, so that 12 and "12" take the same path.
 * TextOf flattens a cell, ParseCell maps empty text to the neutral value and reports text that
 * does not parse, and the Read overloads supply the parser and the wording. ReadEnum shares only
 * the first step.
 */
#include "core/sharedlogic/definitions/DefsParser.h"

#include "base/Parse.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// A number's text is the shortest that reads back as it, so 7.0 is "7".
std::string TextOf(JsonView cell) {
    if (cell.IsNull())
        return "";
    if (cell.IsBool())
        return cell.AsBool() ? "True" : "False";
    if (cell.IsInteger())
        return cell.Text();
    if (cell.IsNumber())
        return fmt::format("{}", cell.AsDouble());
    return cell.AsString();
}

template <class T>
T ParseCell(JsonView cell, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    const std::string text = TextOf(cell);
    if (text.empty())
        return T{};
    const std::optional<T> value = parse(text);
    if (!value)
        cell.Fail(fmt::format("expected {}, found {}", expected, cell.Text()));
    return *value;
}

} // namespace

void DefsParser::Read(JsonView cell, std::string& value) {
    value = TextOf(cell);
}

void DefsParser::Read(JsonView cell, bool& value) {
    // A number skips the text, so any value but 0 is true, 2 included.
    value = cell.IsNumber() ? cell.AsDouble() != 0 : ParseCell(cell, TryParseBool, "true or false");
}

void DefsParser::Read(JsonView cell, int32_t& value) {
    value = ParseCell(cell, TryParseInt, "a whole number of 32 bits");
}

void DefsParser::Read(JsonView cell, float& value) {
    value = ParseCell(cell, TryParseFloat, "a number");
}

void DefsParser::Read(JsonView cell, double& value) {
    value = ParseCell(cell, TryParseDouble, "a number");
}

int32_t DefsParser::ReadEnum(JsonView cell, std::span<const EnumName<int32_t>> members) {
    const std::string text = TextOf(cell);
    if (text.empty() && !members.empty()) {
        const auto asUnsigned = [](const EnumName<int32_t>& member) {
            // The cast turns -1 into 4294967295, so negative members lose to any that is 0 or
            // more.
            return static_cast<uint32_t>(member.Value);
        };
        return std::ranges::min(members, {}, asUnsigned).Value;
    }
    // A number is returned without a look at the members.
    if (const std::optional<int32_t> number = TryParseInt(text))
        return *number;

    int32_t combined = 0;
    for (const std::string& name : Split(text, ',')) {
        const auto member = std::ranges::find(members, Trim(name), &EnumName<int32_t>::Name);
        if (member == members.end())
            cell.Fail(fmt::format("\"{}\" is not a valid value here", name));
        // Values are joined bit by bit: members of 1 and 4 give 5.
        combined |= member->Value;
    }
    return combined;
}
