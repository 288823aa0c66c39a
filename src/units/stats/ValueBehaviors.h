#pragma once

#include "base/EnumNames.h"

// Whether a number is an absolute amount, or a fraction that is shown as a percentage.
enum class ValueBehaviors { Abs, Pct };

constexpr auto EnumNames(ValueBehaviors) {
    using enum ValueBehaviors;
    return NameTable<ValueBehaviors>({{Abs, "Abs"}, {Pct, "Pct"}});
}
