#pragma once

#include "base/EnumNames.h"

#include <algorithm>

namespace EnumUtils {

// An entry for each declared member, ascending as unsigned numbers: the negative ones come last.
template <NamedEnum E>
constexpr auto GetArray() {
    std::array<E, NamesOf<E>.size()> values{};
    std::ranges::transform(NamesOf<E>, values.begin(), &EnumName<E>::Value);
    std::ranges::sort(values, {}, [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
    return values;
}

} // namespace EnumUtils
