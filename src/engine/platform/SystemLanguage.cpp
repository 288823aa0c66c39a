/*
 * Turns a POSIX locale name into a language by looking it up in a fixed table, first cutting off
 * the encoding and the modifier. An empty or unlisted name gives Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <utility>

SystemLanguage LanguageOfPosixLocale(std::string_view locale) {
    using enum SystemLanguage;
    // clang-format off
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional}, {"zh", Chinese}, {"C", English}, {"POSIX", English},
        {"af", Afrikaans}, {"ar", Arabic}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
        {"cs", Czech}, {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English}, {"es", Spanish},
        {"et", Estonian}, {"eu", Basque}, {"fi", Finnish}, {"fo", Faroese}, {"fr", French}, {"he", Hebrew},
        {"hr", SerboCroatian}, {"hu", Hungarian}, {"id", Indonesian}, {"is", Icelandic}, {"it", Italian},
        {"ja", Japanese}, {"ko", Korean}, {"lt", Lithuanian}, {"lv", Latvian}, {"nb", Norwegian},
        {"nl", Dutch}, {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian},
        {"ru", Russian}, {"sk", Slovak}, {"sl", Slovenian}, {"sr", SerboCroatian}, {"sv", Swedish},
        {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese},
    };
    // clang-format on

    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    // "de_AT.UTF-8" gives "de_AT" and then "de", which matches German. "C.UTF-8" has no region, so
    // both are "C".
    const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
    // Both forms are tested against each row, so the table's order matters: zh_CN must stand
    // before zh, or its bare form would match Chinese first.
    for (const auto& [code, language] : Codes) {
        if (code == withRegion || code == bare)
            return language;
    }
    return Unknown;
}
