/*
 * Reads numbers and flags from text, reporting failure through a flag and a zero value instead of
 * an exception. The flag is written on success too, so a caller can reuse one variable.
 */
#include "utils/text/ParsingUtils.h"

#include "base/Log.h"

int ParsingUtils::ParseInt(std::string_view text, bool& error) {
    const std::optional<int> value = TryParseInt(text);
    error = !value;
    return value.value_or(0);
}

float ParsingUtils::ParseFloat(std::string_view text, bool& error) {
    const std::optional<float> value = TryParseFloat(ReplaceAll(text, ",", "."));
    error = !value;
    return value.value_or(0.0f);
}

float ParsingUtils::ParseFloat(std::string_view text) {
    bool error = false;
    // The flag is dropped here, so a text that fails to parse looks the same as "0".
    return ParseFloat(text, error);
}

bool ParsingUtils::ParseBool(std::string_view text, bool& error) {
    const std::string word = ToLower(text);
    const bool isTrue = word == "true" || word == "yes";
    error = !isTrue && word != "false" && word != "no";
    return isTrue;
}

void ParsingUtils::WarnOfUnidentifiedType(TypeId type) {
    Log::Warning("Parsing: type '{}' is unidentified. Returning default value of ''", type.FullName());
}
