/*
 * Polls the equipment each frame and turns the durability left into a fraction, which decides the
 * image's colour. No state is carried from one frame to the next, so changed equipment shows by
 * itself.
 */
#include "screens/inventory/WearedItemSolidityIndicator.h"

#include "app/resources/DesignContainer.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "units/equipment/EquipmentSlots.h"

namespace {

constexpr float WarningFactor = 0.35f;

} // namespace

void WearedItemSolidityIndicator::OnCreate() {
    BuildUp(this);
    _iconImage = Object().GetComponent<Image>();
}

void WearedItemSolidityIndicator::OnFrame() {
    const float factor = DurabilityFactor();
    // With 40 of 100 left the factor is 0.4 and the image is made transparent; with 30 of 100 it
    // is 0.3 and takes the durability colour.
    _iconImage->SetColor(factor > WarningFactor
                             ? _iconImage->GetColor().WithAlpha(0)
                             : _design->ItemsDurabilityDesign().GetDurabilityColor(factor));
}

float WearedItemSolidityIndicator::DurabilityFactor() const {
    if (!_equipmentManager)
        return 0;
    for (const auto& slot : _equipmentManager->Slots()) {
        const bool isWatched = _isWeapon ? dynamic_cast<EquipmentManager::WeaponSlot*>(slot.get()) != nullptr
                                         : dynamic_cast<EquipmentManager::ArmorSlot*>(slot.get()) != nullptr;
        if (!isWatched)
            continue;
        // The first slot of the watched kind settles the result, and later ones are not looked at.
        if (slot->IsEmpty())
            return 0;
        const int full = slot->ItemDef() ? slot->ItemDef()->Durability : 0;
        // An item with no full durability counts as whole, which also avoids a division by zero.
        return full > 0 ? static_cast<float>(slot->ItemData().durability) / static_cast<float>(full) : 1;
    }
    return 0;
}
