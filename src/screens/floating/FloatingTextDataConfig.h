/*
 * Holds one ready style for each kind of floating text, reached through the single instance.
 */
#pragma once

#include "app/resources/SingletonAsset.h"
#include "screens/floating/FloatingTextData.h"

// The styles of the floating texts.
class FloatingTextDataConfig final : public SingletonAsset<FloatingTextDataConfig> {
public:
    static constexpr std::string_view TypeName = "FloatingTextDataConfig";

    // Users take a copy and put in the text and positions, so the shared style itself stays
    // unchanged.
    FloatingTextData NotificationUsual;
    FloatingTextData FloatingDmg;
    FloatingTextData FloatingHeal;

    static constexpr auto Fields(auto field) {
        using S = FloatingTextDataConfig;
        return std::tuple{field("NotificationUsual", &S::NotificationUsual),
                          field("FloatingDmg", &S::FloatingDmg), field("FloatingHeal", &S::FloatingHeal)};
    }
};
