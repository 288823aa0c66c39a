#pragma once

#include <string>

namespace Declension {

// The form that a Russian noun takes after a number: that for 1, that for 2 to 4, or that for many.
inline std::string GetDeclension(int number, std::string nominativ, std::string genetiv, std::string plural) {
    const int lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 19)
        return plural;
    const int last = number % 10;
    if (last == 1)
        return nominativ;
    return last >= 2 && last <= 4 ? genetiv : plural;
}

} // namespace Declension
