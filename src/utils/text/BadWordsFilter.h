#pragma once

#include <string_view>

namespace BadWordsFilter {

// Whether a word that a player typed is on a list in "BadWords/". Case, spaces, digits and hyphens
// do not count, on either side; a bad word inside a longer one is not found.
bool IsBadWord(std::string_view word);

} // namespace BadWordsFilter
