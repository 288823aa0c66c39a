#pragma once

#include "engine/scene/Component.h"

class AdsManager;
class DefaultDialog;
class ILocalization;
class InventoryManager;

// Turns a default dialog into the choice after the hero's death: restart the camp at the price of
// the inventory, or keep that by watching a video to its end.
class GameOverScreen : public Component {
public:
    void AttachDialog(DefaultDialog& dialog);

    static void RelaunchLevel();
    void ResetInventory() const;

    static constexpr auto Dependencies(auto field) {
        using S = GameOverScreen;
        return std::tuple{field("_adsManager", &S::_adsManager), field("_loc", &S::_loc),
                          field("InventoryManager", &S::_inventoryManager)};
    }

private:
    void OnLateFrame() override;

    Ref<AdsManager> _adsManager;
    Ref<ILocalization> _loc;
    Ref<InventoryManager> _inventoryManager;
    Ref<DefaultDialog> _defaultDialog;
};
