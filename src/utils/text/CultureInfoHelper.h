#pragma once

#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>

// Questions to the system's database of cultures.
namespace CultureInfoHelper {

// The language of a locale such as "ru_RU" or "pt-BR". For a text that is not a culture's name,
// that of the first culture whose tag occurs in it.
SystemLanguage LocaleToSystemLanguage(std::string_view locale, SystemLanguage fallback);

// `lang` is a system language's name or a culture's; nothing when there is no such culture.
// Throws std::out_of_range unless the month is from 1 to 12.
std::optional<std::string> GetMonthName(int month, std::string_view lang, bool abbreviated);

} // namespace CultureInfoHelper
