#pragma once

#include "engine/scene/Component.h"

class DesignContainer;
class EquipmentManager;
class Image;

// Colours the image of its object when the hero's weapon, or his armour, is badly worn or missing,
// and hides it otherwise.
class WearedItemSolidityIndicator : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("_isWeapon", &WearedItemSolidityIndicator::_isWeapon)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = WearedItemSolidityIndicator;
        return std::tuple{field("EquipmentManager", &S::_equipmentManager), field("Design", &S::_design)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    // 0 for an empty slot.
    float DurabilityFactor() const;

    bool _isWeapon = false;
    Ref<Image> _iconImage;
    Ref<EquipmentManager> _equipmentManager;
    std::shared_ptr<DesignContainer> _design;
};
