#pragma once

#include "screens/storage/StorageView.h"
#include "units/items/StorageManager.h"

class Button;
class ILocalization;
class Label;

// The one slot in which gear is smashed. It is a storage like any other, and so is saved.
class TrashBucketManager final : public StorageManager {
public:
    int StorageCapacity() const override { return 1; }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

// Shows that slot and what smashing its item would bring. The coins stay in the slot.
class TrashBucketView : public StorageView {
public:
    std::vector<StorageItemWidget*> Widgets() const override { return {&*_widget}; }
    // Any equipment but what is eaten or drunk.
    StorageItemWidget* GetFittingWidget(const ItemData& data) const override;

    int GetSmashProfit() const;
    void OnSmashPressed() const;

    static constexpr auto Fields(auto field) {
        using S = TrashBucketView;
        return std::tuple{field("_widget", &S::_widget), field("_smashBtn", &S::_smashBtn),
                          field("_smashProfitText", &S::_smashProfitText)};
    }
    static constexpr auto Methods(auto method) {
        return std::tuple{method("OnSmashPressed", &TrashBucketView::OnSmashPressed)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = TrashBucketView;
        return std::tuple{field("Definitions", &S::_definitions), field("Localization", &S::_localization)};
    }

private:
    void OnCreate() override;
    void SetupWidgets() override;
    void UpdateWidget(StorageItemWidget& widget) override;

    Ref<StorageItemWidget> _widget;
    Ref<Button> _smashBtn;
    Ref<Label> _smashProfitText;
    std::shared_ptr<Definitions> _definitions;
    Ref<ILocalization> _localization;
};
