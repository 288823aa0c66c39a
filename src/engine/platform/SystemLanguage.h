/*
 * Gives each language that the engine tells apart a value and a text name, and declares the step
 * from a POSIX locale name to such a value. The names hang on the enum's type through an EnumNames
 * overload, the same pattern that LightType follows, so code can reach them from a value alone.
 * The enum and its table are two lists kept by hand, so a new language has to go into both.
 */
#pragma once

#include "base/EnumNames.h"

#include <string_view>

// clang-format off
enum class SystemLanguage {
    // No enumerator has a number of its own, so they count up from 0: Afrikaans is 0, Chinese 6,
    // English 10 and Unknown 42. A language put in the middle shifts all after it, which matters
    // wherever a value is kept as a number rather than by name. Chinese is a value apart from
    // ChineseSimplified and ChineseTraditional, so a comparison with it alone misses those two.
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown,
};
// clang-format on

constexpr auto EnumNames(SystemLanguage) {
    using enum SystemLanguage;
    // The parameter has no name because only its type counts: it picks this overload, and the same
    // table comes back whatever the value. Each text is spelt exactly as its enumerator, and
    // Unknown has an entry as well.
    return NameTable<SystemLanguage>({{Afrikaans, "Afrikaans"},
                                      {Arabic, "Arabic"},
                                      {Basque, "Basque"},
                                      {Belarusian, "Belarusian"},
                                      {Bulgarian, "Bulgarian"},
                                      {Catalan, "Catalan"},
                                      {Chinese, "Chinese"},
                                      {Czech, "Czech"},
                                      {Danish, "Danish"},
                                      {Dutch, "Dutch"},
                                      {English, "English"},
                                      {Estonian, "Estonian"},
                                      {Faroese, "Faroese"},
                                      {Finnish, "Finnish"},
                                      {French, "French"},
                                      {German, "German"},
                                      {Greek, "Greek"},
                                      {Hebrew, "Hebrew"},
                                      {Hungarian, "Hungarian"},
                                      {Icelandic, "Icelandic"},
                                      {Indonesian, "Indonesian"},
                                      {Italian, "Italian"},
                                      {Japanese, "Japanese"},
                                      {Korean, "Korean"},
                                      {Latvian, "Latvian"},
                                      {Lithuanian, "Lithuanian"},
                                      {Norwegian, "Norwegian"},
                                      {Polish, "Polish"},
                                      {Portuguese, "Portuguese"},
                                      {Romanian, "Romanian"},
                                      {Russian, "Russian"},
                                      {SerboCroatian, "SerboCroatian"},
                                      {Slovak, "Slovak"},
                                      {Slovenian, "Slovenian"},
                                      {Spanish, "Spanish"},
                                      {Swedish, "Swedish"},
                                      {Thai, "Thai"},
                                      {Turkish, "Turkish"},
                                      {Ukrainian, "Ukrainian"},
                                      {Vietnamese, "Vietnamese"},
                                      {ChineseSimplified, "ChineseSimplified"},
                                      {ChineseTraditional, "ChineseTraditional"},
                                      {Unknown, "Unknown"}});
}

// The language of a POSIX locale name such as "ru_RU.UTF-8".
SystemLanguage LanguageOfPosixLocale(std::string_view locale);
