/*
 * Computes a property as basic value plus modifiers, then clamps the sum. Cache stores the three
 * results for cheap reading, while GetTotal works the sum out again without storing it. Modifiers
 * are picked by a test, which lets resource properties choose theirs differently.
 */
#include "units/stats/Property.h"

#include "base/Format.h"
#include "units/stats/Modifier.h"

#include <algorithm>
#include <cmath>

namespace Qel {

void Unit::Property::Cache() {
    _basic = GetBasic();
    _modified = GetModified();
    _total = Clamped(_basic + _modified);
}

float Unit::Property::GetModified() const {
    return SumModifiers([this](const Modifier& modifier) {
        const auto* aimed = dynamic_cast<const PropertyModifier*>(&modifier);
        // Compares identity, not kind, so a modifier made for one unit's property does not affect
        // another's.
        return aimed && aimed->IsAimedAt(*this);
    });
}

float Unit::Property::GetTotal() const {
    return Clamped(GetBasic() + GetModified());
}

std::string Unit::Property::GetValueFormatted(float value) const {
    if (Behavior() == ValueBehaviors::Pct)
        return FormatNumber(value * 100, FloatFormat) + "%";
    return FormatNumber(value, std::trunc(value) == value ? IntFormat : FloatFormat);
}

float Unit::Property::SumModifiers(const std::function<bool(const Modifier&)>& counts) const {
    std::vector<const Modifier*> counted;
    for (const auto& modifier : _owner.Modifiers()) {
        if (counts(*modifier))
            counted.push_back(modifier.get());
    }
    return Modifier::Sum(counted);
}

float Unit::Property::Clamped(float sum) const {
    if (!IsClamped())
        return sum;
    // Only the sum is clamped, so Modified may show more than took effect: 0.9 plus 0.3 gives a
    // total of 1.
    return sum < ClampMin() ? ClampMin() : std::min(sum, ClampMax());
}

} // namespace Qel
