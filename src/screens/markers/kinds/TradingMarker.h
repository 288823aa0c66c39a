/*
 * Pairs a marker's widget with the provider that decides when it shows. The two meet only in the
 * data struct: the provider puts a callback there and the widget's button calls it, so the widget
 * knows nothing of traders or dialogs.
 */
#pragma once

#include "screens/markers/MarkerWidget.h"

class BuildingEntity;
class Button;
class Gui;
class InventoryManager;
class TraderManager;

struct TradingMarkerData : MarkerData {
    // Set by the provider as it is created, and run by the widget on a click.
    std::function<void()> OnButtonClick;
};

class TradingMarkerWidget final : public MarkerWidgetOf<TradingMarkerData> {
public:
    bool ClearsTheFight() const override { return true; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_TradeButton", &TradingMarkerWidget::_tradeButton)};
    }

private:
    void OnCreate() override;
    // The data holds no text or state to draw, so there is nothing to update here.
    void HandleData(const TradingMarkerData&) override {}

    Ref<Button> _tradeButton;
};

// Shows the button that opens a trader's dialog, while his building is in the hero's focus.
class TradingMarkerProvider final : public MarkerProviderOf<TradingMarkerWidget, TradingMarkerData> {
public:
    bool GetVisibility() const override;

    static constexpr auto Dependencies(auto field) {
        using S = TradingMarkerProvider;
        return std::tuple{field("_Gui", &S::_gui), field("_InventoryManager", &S::_inventoryManager)};
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() const;

    Ref<Gui> _gui;
    Ref<InventoryManager> _inventoryManager;
    Ref<BuildingEntity> _buildingEntity;
    Ref<TraderManager> _traderManager;
};
