#pragma once

#include "units/items/FocusableSpot.h"

#include <string>

struct ShopDef;

// Marks a trader's place. The goods are a TraderManager's, and the trading is the trading dialog's.
class Shop final : public FocusableSpot {
public:
    // Null when the id names no definition.
    const ShopDef* Def() const { return _def; }

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(FocusableSpot::Fields(field), std::tuple{field("DefId", &Shop::_defId)});
    }

private:
    void OnCreate() override;

    std::string _defId;
    const ShopDef* _def = nullptr;
};
