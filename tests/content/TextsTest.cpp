/*
 * Checks the game's texts against the content that names them. One test looks up every key found
 * in the content, one compares each locale with the English texts, and one holds the perk
 * descriptions to the parameters in the definitions. The last two switch the current locale as
 * they go, since a text is read for whichever locale is current.
 */
#include "ContentFiles.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "ui/localization/LocalizationData.h"

#include <regex>

using testing::Contains;
using testing::HasSubstr;

namespace {

// The placeholders and tags of a text, in any order.
std::multiset<std::string> Markup(const std::string& text) {
    // A placeholder must begin with a digit: "<b>{0}</b> of {1:N0}" yields <b>, {0}, </b> and
    // {1:N0}, while "{name}" is passed over.
    static const std::regex markup(R"(\{\d[^}]*\}|<[^>]+>)");
    // A multiset also keeps count, so a translation that drops one of two {0} differs from its
    // original.
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), std::sregex_token_iterator()};
}

TEST_F(ContentTest, EveryKeyThatIsNamedHasAText) {
    const std::vector<std::string> list = Resolve<LocalizationData>()->Keys();
    const std::set<std::string> keys(list.begin(), list.end());
    ForEachText([&](std::string_view name, const std::string& text) {
        const bool isKey =
            name == "key" || name == "NameKey" || name == "DescriptionKey" || name == "_descriptionKey";
        // Only the listed names hold keys; any other text passes, and so does a key left empty.
        EXPECT_TRUE(!isKey || text.empty() || keys.contains(text)) << text;
    });
    // These keys are put together from an id and a prefix, so the search above cannot come across
    // them.
    for (const std::string& building : Column({"Buildings"}, "Id"))
        EXPECT_THAT(keys, Contains("buildings/" + building));
    for (const std::string& item : Column({"BuildingsCost"}, "ItemId"))
        EXPECT_THAT(keys, Contains("buildingMarker/" + item));
}

TEST_F(ContentTest, EveryTextIsInEveryLocaleWithTheSameMarkup) {
    LocalizationData& texts = *Resolve<LocalizationData>();
    // Copied out before the loop below changes the locale.
    std::map<std::string, std::string> english;
    texts.SetCurrentLocale("en_US");
    for (const std::string& key : texts.Keys())
        english[key] = texts.Get(key);

    // Pins the number of locales: one that went missing would otherwise just not be looped over.
    EXPECT_EQ(texts.Languages().size(), 14u);
    for (const std::string& locale : texts.Languages()) {
        texts.SetCurrentLocale(locale);
        for (const auto& [key, original] : english) {
            // The markup check alone would let an empty translation through wherever the original
            // has no markup.
            EXPECT_NE(texts.Get(key), "") << key << " in " << locale;
            EXPECT_EQ(Markup(texts.Get(key)), Markup(original)) << key << " in " << locale;
        }
    }
}

// The details panel gives each perk of an item a line: its text, with the perk's first parameter
// in place of {0}. That is the value of every class that has one, so the text must show it; a
// perk that works over some seconds must name that number of seconds.
TEST_F(ContentTest, EveryPerkOfAnItemSaysWhatItDoesInEveryLocale) {
    const Definitions& defs = *Resolve<Definitions>();
    LocalizationData& texts = *Resolve<LocalizationData>();
    const std::vector<std::string> keys = texts.Keys();
    for (const ItemPerkDef& grant : defs.ItemPerkDefs) {
        SCOPED_TRACE(grant.PerkId);
        // A perk is either passive or active, and the grant does not say which, so both tables are
        // tried.
        const PerkDef* perk = defs.PassivePerkDefDict.Find(grant.PerkId);
        if (!perk)
            perk = defs.ActivePerkDefDict.Find(grant.PerkId);
        // Ends the test here, since the lines below read through the pointer.
        ASSERT_TRUE(perk);
        ASSERT_THAT(keys, Contains(perk->DescriptionKey));

        const PerkMetaDef& meta = *defs.PerkMetaDefs.Find(&PerkMetaDef::Class, perk->Class);
        // Zero stands for the first parameter, the one put in place of {0}. A class with a value
        // below zero need not show {0}.
        EXPECT_LE(meta.ValueIndex, 0);
        const std::array<std::string, 10> names = meta.Parameters();
        const auto duration = std::ranges::find(names, "duration");
        for (const std::string& locale : texts.Languages()) {
            texts.SetCurrentLocale(locale);
            const std::string text = texts.Get(perk->DescriptionKey);
            if (meta.ValueIndex == 0) {
                EXPECT_THAT(text, HasSubstr("{0}")) << locale;
            }
            if (duration != names.end()) {
                // The names and the perk's parameters share their positions, so the place of
                // "duration" also finds its value. The number must have no digit beside it: "5" is
                // found in "for 5 s" but not in "15" or "50".
                const std::regex seconds("(^|\\D)" + perk->Parameters()[duration - names.begin()] +
                                         "(\\D|$)");
                EXPECT_TRUE(std::regex_search(text, seconds)) << locale << ": " << text;
            }
        }
    }
}

} // namespace
