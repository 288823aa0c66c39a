/*
 * Decides whether a word is on either of two lists. The listed lines and the word asked about go
 * through the same normalisation, so the lookup is one exact match in a hash set.
 */
#include "utils/text/BadWordsFilter.h"

#include "base/Global.h"
#include "base/Parse.h"
#include "engine/resources/Resources.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <unordered_set>

namespace {

std::string Normalise(std::string_view word) {
    const icu::UnicodeString lower = icu::UnicodeString::fromUTF8(word).toLower(icu::Locale::getRoot());
    icu::UnicodeString kept;
    // Steps by whole code points, so a character stored as a surrogate pair is not split.
    for (int32_t at = 0; at < lower.length(); at = lower.moveIndex32(at, 1)) {
        const UChar32 character = lower.char32At(at);
        // u_isdigit also takes in the decimal digits of other scripts; "B-a d1" is left as "bad".
        if (character != ' ' && character != '-' && !u_isdigit(character))
            kept.append(character);
    }
    std::string utf8;
    return kept.toUTF8String(utf8);
}

struct WordList {
    WordList() {
        for (const char* path : {"BadWords/English", "BadWords/Russian"}) {
            for (const std::string& line : Split(Resources::LoadText(path).value(), '\n'))
                Words.insert(Normalise(line));
        }
        Words.erase("");
    }

    std::unordered_set<std::string> Words;
};

Global<WordList> badWords;

} // namespace

bool BadWordsFilter::IsBadWord(std::string_view word) {
    return badWords->Words.contains(Normalise(word));
}
