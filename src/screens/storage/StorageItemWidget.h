#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "rules/storage/ItemData.h"
#include "screens/storage/ItemWidget.h"
#include "ui/drag/IDragItem.h"

class StorageView;

// One slot of a storage. It is always a drop target; only with an item in it can it be clicked or
// dragged. The foreground is the item, and the background what stays behind while that is dragged.
class StorageItemWidget : public Component,
                          public IClickHandler,
                          public IDragHandler,
                          public IDragItem,
                          public IDragTarget {
public:
    static constexpr int NoSlot = -1;

    Event<StorageItemWidget&> onClick;

    void Setup(int slotIndex, StorageView& parentView);
    int SlotIndex() const { return _slotIndex; }
    StorageView& ParentView() const { return *_parentView; }

    void DisplayEmpty();
    void DisplayExisting(const ::ItemData& data, std::optional<PriceList> prices = {});
    bool IsEmpty() const { return _isEmpty; }
    // The item that was shown last.
    const ::ItemData& ItemData() const { return _itemData; }

    // For the screen's drag handlers: leaves the background behind and shrinks the dragged copy a
    // little, and shows the item in its slot again.
    void ShowLifted(const UiRect& copy) const;
    void ShowResting() const { ShowForeground(true); }

    UiRect& DraggedRect() const override { return _foregroundWidget->Rect(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    static constexpr auto Fields(auto field) {
        using S = StorageItemWidget;
        return std::tuple{field("backgroundWidget", &S::_backgroundWidget),
                          field("foregroundWidget", &S::_foregroundWidget),
                          field("emptyOverride", &S::_emptyOverride),
                          field("durabilityCropSlider", &S::_durabilityCropSlider)};
    }

private:
    // The other of the two is hidden.
    void ShowForeground(bool show) const;

    Ref<ItemWidget> _backgroundWidget;
    Ref<ItemWidget> _foregroundWidget;
    // What an empty slot shows, if anything.
    SpriteRef _emptyOverride;
    // The lowest and the highest fill of the durability bar.
    glm::vec2 _durabilityCropSlider{0, 1};

    Ref<StorageView> _parentView;
    int _slotIndex = NoSlot;
    ::ItemData _itemData;
    bool _isEmpty = true;
    bool _isDragged = false;
};
