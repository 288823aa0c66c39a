/*
 * Computes a unit's attribute for a level, growing linearly from level 1.
 */
#include "core/sharedlogic/definitions/UnitDefs.h"

int32_t UnitDef::GetAttribute(UnitAttributes key, int32_t level) const {
    // Works in 64 bits so the product cannot overflow before the narrowing cast. Basic 10,
    // increment 3, level 5: 10 + 3 * 4 = 22.
    const auto atLevel = [level](int64_t basic, int64_t increment) {
        return static_cast<int32_t>(basic + increment * (int64_t{level} - 1));
    };
    switch (key) {
    case UnitAttributes::Vitality:
        return atLevel(VitalityBasic, VitalityInc);
    case UnitAttributes::Strength:
        return atLevel(StrengthBasic, StrengthInc);
    case UnitAttributes::Agility:
        return atLevel(AgilityBasic, AgilityInc);
    case UnitAttributes::Spirit:
        return atLevel(SpiritBasic, SpiritInc);
    }
    return -1;
}
