#pragma once

#include "base/EnumNames.h"

#include <algorithm>
#include <vector>

// The distinct values of an enumeration. NameOf and EnumFromName give their texts.
template <NamedEnum E>
struct EnumValues {
    // Ascending as unsigned numbers, so the negative ones come last.
    static constexpr std::vector<E> Values() {
        std::vector<E> values;
        for (const auto& entry : NamesOf<E>)
            values.push_back(entry.Value);
        std::ranges::sort(values, {}, [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

    static constexpr int Count() { return static_cast<int>(Values().size()); }
};
