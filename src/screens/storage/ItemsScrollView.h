#pragma once

#include "screens/storage/StorageView.h"

// A storage as a list, with as many slot widgets as it had slots at Setup.
class ItemsScrollView : public StorageView {
public:
    std::vector<StorageItemWidget*> Widgets() const override;
    // The first empty slot, whatever the item.
    StorageItemWidget* GetFittingWidget(const ItemData& data) const override;

    static constexpr auto Fields(auto field) {
        using S = ItemsScrollView;
        return std::tuple{field("_WidgetTemplate", &S::_widgetTemplate),
                          field("_WidgetsContent", &S::_widgetsContent)};
    }

private:
    void SetupWidgets() override;

    Ref<StorageItemWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsContent;
    std::vector<Ref<StorageItemWidget>> _widgetsList;
};
