/*
 * Describes one look for modifiers, found by its Id, as plain data with a table that pairs names
 * with members. The effect and the tint are switched on separately: the effect by having a
 * template, the tint by its own flag. Either may be absent.
 */
#pragma once

#include "base/Ref.h"
#include "core/sharedlogic/definitions/DefEnums.h"
#include "engine/maths/Color.h"

#include <array>
#include <string>
#include <tuple>

class SpecialEffect;

// How the modifiers with one `visualsId` show on a unit: an effect at up to four points of its
// model, a tint of its body, or both.
struct ModifierVisualsDesign {
    std::string Id;
    Ref<SpecialEffect> EffectTemplate;
    UnitKeyPoints EffectPoint0 = UnitKeyPoints::None;
    UnitKeyPoints EffectPoint1 = UnitKeyPoints::None;
    UnitKeyPoints EffectPoint2 = UnitKeyPoints::None;
    UnitKeyPoints EffectPoint3 = UnitKeyPoints::None;
    // A flag of its own, because a Color value alone cannot say that no tint is wanted.
    bool ApplyColor = false;
    ::Color Color;
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;

    bool ApplyEffect() const { return static_cast<bool>(EffectTemplate); }
    // Gives the four points in order, including those left at None, so callers must expect None
    // among them.
    std::array<UnitKeyPoints, 4> KeyPoints() const {
        return {EffectPoint0, EffectPoint1, EffectPoint2, EffectPoint3};
    }

    // Each member needs an entry here to be reachable by name.
    static constexpr auto Fields(auto field) {
        using S = ModifierVisualsDesign;
        return std::tuple{field("Id", &S::Id),
                          field("EffectTemplate", &S::EffectTemplate),
                          field("EffectPoint0", &S::EffectPoint0),
                          field("EffectPoint1", &S::EffectPoint1),
                          field("EffectPoint2", &S::EffectPoint2),
                          field("EffectPoint3", &S::EffectPoint3),
                          field("ApplyColor", &S::ApplyColor),
                          field("Color", &S::Color),
                          field("NameKey", &S::NameKey),
                          field("DescriptionKey", &S::DescriptionKey),
                          field("IconKey", &S::IconKey)};
    }
};
