#pragma once

#include "base/Parse.h"

#include <concepts>
#include <initializer_list>

// One value for a placeholder: a text, a number, a bool, or anything with a ToString().
// An absent optional is the empty text.
class FormatArgument {
public:
    FormatArgument(const char* text) : _text(text) {}
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(std::string text) : _text(std::move(text)) {}
    FormatArgument(char character) : _text(1, character) {}
    FormatArgument(std::same_as<bool> auto flag) : _text(flag ? "True" : "False") {}
    FormatArgument(std::floating_point auto number) : _text(ToText(number)), _number(number) {}

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArgument(Integer number)
        : _text(std::to_string(number)), _number(static_cast<double>(number)) {}

    template <class Value>
    requires requires(const Value& value) { value.ToString(); }
    FormatArgument(const Value& value) : _text(value.ToString()) {}

    template <class Value>
    FormatArgument(const std::optional<Value>& value)
        : FormatArgument(value ? FormatArgument(*value) : FormatArgument("")) {}

    std::string ToString(std::string_view numberPattern) const;

private:
    std::string _text;
    std::optional<double> _number;
};

// "D2" pads to two digits and "F1" keeps one decimal. Otherwise the pattern is a picture, in
// which 0 is a digit that is always written and # one that is left out when it is zero: "#0.0#".
std::string FormatNumber(double value, std::string_view pattern);

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills in "{0}", or "{1:D2}" with a number pattern; "{{" and "}}" are braces. Patterns come
// from translators, so a placeholder that is malformed or has no argument just stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
