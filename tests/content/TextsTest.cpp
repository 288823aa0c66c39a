#include "ContentFiles.h"
#include "ui/localization/LocalizationData.h"

#include <regex>

using testing::Contains;

namespace {

// The placeholders and tags of a text, in any order.
std::multiset<std::string> Markup(const std::string& text) {
    static const std::regex markup(R"(\{\d[^}]*\}|<[^>]+>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), std::sregex_token_iterator()};
}

TEST_F(ContentTest, EveryKeyThatIsNamedHasAText) {
    const std::vector<std::string> list = Resolve<LocalizationData>()->Keys();
    const std::set<std::string> keys(list.begin(), list.end());
    ForEachText([&](std::string_view name, const std::string& text) {
        const bool isKey =
            name == "key" || name == "NameKey" || name == "DescriptionKey" || name == "_descriptionKey";
        EXPECT_TRUE(!isKey || text.empty() || keys.contains(text)) << text;
    });
    for (const std::string& building : Column({"Buildings"}, "Id"))
        EXPECT_THAT(keys, Contains("buildings/" + building));
    for (const std::string& item : Column({"BuildingsCost"}, "ItemId"))
        EXPECT_THAT(keys, Contains("buildingMarker/" + item));
}

TEST_F(ContentTest, EveryTextIsInEveryLocaleWithTheSameMarkup) {
    LocalizationData& texts = *Resolve<LocalizationData>();
    std::map<std::string, std::string> english;
    texts.SetCurrentLocale("en_US");
    for (const std::string& key : texts.Keys())
        english[key] = texts.Get(key);

    EXPECT_EQ(texts.Languages().size(), 14u);
    for (const std::string& locale : texts.Languages()) {
        texts.SetCurrentLocale(locale);
        for (const auto& [key, original] : english) {
            EXPECT_NE(texts.Get(key), "") << key << " in " << locale;
            EXPECT_EQ(Markup(texts.Get(key)), Markup(original)) << key << " in " << locale;
        }
    }
}

} // namespace
