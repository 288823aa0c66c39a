/*
 * Answers questions about languages and month names from ICU's list of available locales. Both
 * public functions first look for a culture by its tag and then fall back to a looser search over
 * the same list. English display names are the bridge between ICU's locales and the SystemLanguage
 * enum.
 */
#include "utils/text/CultureInfoHelper.h"

#include "base/Parse.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <stdexcept>

namespace {

template <typename Predicate>
const icu::Locale* FindCulture(Predicate matches) {
    int32_t count = 0;
    // ICU owns this array, so the pointer that is returned must not be deleted.
    const icu::Locale* const first = icu::Locale::getAvailableLocales(count);
    const icu::Locale* const found = std::find_if(first, first + count, matches);
    return found == first + count ? nullptr : found;
}

std::string TagOf(const icu::Locale& culture) {
    return ReplaceAll(culture.getName(), "_", "-");
}

// The database always names the script where there is a choice ("zh-Hans-CN"); locales often do not.
const icu::Locale* CultureNamed(std::string_view name) {
    // The second comparison leaves the script out, so "zh-CN" finds "zh-Hans-CN". The first is
    // still needed for cultures without a country, where the second would build "ru-".
    return FindCulture([&](const icu::Locale& culture) {
        return EqualsIgnoreCase(TagOf(culture), name) ||
               EqualsIgnoreCase(std::string(culture.getLanguage()) + '-' + culture.getCountry(), name);
    });
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::string EnglishNameOf(const icu::Locale& culture) {
    icu::UnicodeString name;
    return ToUtf8(culture.getDisplayName(icu::Locale::getEnglish(), name));
}

std::optional<SystemLanguage> LanguageOf(const icu::Locale* culture) {
    if (!culture)
        return std::nullopt;
    // Only the first word counts: "Portuguese (Brazil)" gives "Portuguese".
    return EnumFromName<SystemLanguage>(Split(EnglishNameOf(*culture), ' ').front());
}

// The system languages whose names are not those of any culture.
std::string_view CultureNameOf(std::string_view lang) {
    if (lang == "ChineseTraditional")
        return "zh-Hant";
    if (lang == "ChineseSimplified")
        return "zh-Hans";
    if (lang == "SerboCroatian")
        return "sr";
    return lang == "Hugarian" ? "hu-HU" : lang;
}

} // namespace

SystemLanguage CultureInfoHelper::LocaleToSystemLanguage(std::string_view locale, SystemLanguage fallback) {
    const std::string name = ReplaceAll(locale, "_", "-");
    // A culture that is found but whose language is not in the enum also falls through to the
    // looser search.
    if (const std::optional<SystemLanguage> language = LanguageOf(CultureNamed(name)))
        return *language;
    const auto occursInName = [&](const icu::Locale& culture) {
        // Unlike the exact search, this one is sensitive to case.
        return name.find(TagOf(culture)) != name.npos;
    };
    return LanguageOf(FindCulture(occursInName)).value_or(fallback);
}

std::optional<std::string> CultureInfoHelper::GetMonthName(int month, std::string_view lang,
                                                           bool abbreviated) {
    const icu::Locale* culture = CultureNamed(CultureNameOf(lang));
    // A name such as "Russian" is no tag, but it equals the English display name of the culture
    // "ru", which has no country in brackets.
    if (!culture)
        culture = FindCulture([&](const icu::Locale& other) { return EnglishNameOf(other) == lang; });
    if (!culture)
        return std::nullopt;

    using Symbols = icu::DateFormatSymbols;
    // ICU calls do nothing when the status they are given is already a failure, so it has to start
    // as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(*culture, status);
    if (U_FAILURE(status))
        return std::nullopt;
    int32_t count = 0;
    const icu::UnicodeString* const names =
        symbols.getMonths(count, Symbols::STANDALONE, abbreviated ? Symbols::ABBREVIATED : Symbols::WIDE);
    if (month < 1 || month > count)
        throw std::out_of_range("There is no month " + std::to_string(month));
    // The names belong to `symbols`, so the text is copied out before that goes out of scope.
    // Month 1 is at index 0.
    return ToUtf8(names[month - 1]);
}
