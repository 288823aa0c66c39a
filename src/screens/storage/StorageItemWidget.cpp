/*
 * Draws one slot twice, as a background and a foreground picture, and turns pointer input into
 * events. The storage view calls Setup and then one of the display methods, which record whether
 * the slot is empty. Clicks and drags consult that flag, as does the choice of the visible
 * picture.
 */
#include "screens/storage/StorageItemWidget.h"

#include "engine/canvas/UiRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "screens/storage/StorageView.h"

namespace {

constexpr float LiftedScale = 0.9f;
constexpr float LiftSeconds = 0.1f;

} // namespace

void StorageItemWidget::Setup(int slotIndex, StorageView& parentView) {
    _slotIndex = slotIndex;
    _parentView = &parentView;
}

// The flag is set before ShowForeground reads it. The last item's data stays in place, so callers
// must check IsEmpty first.
void StorageItemWidget::DisplayEmpty() {
    _isEmpty = true;
    _backgroundWidget->Clear(_emptyOverride);
    _foregroundWidget->Clear(_emptyOverride);
    ShowForeground(false);
}

void StorageItemWidget::DisplayExisting(const ::ItemData& data, std::optional<PriceList> prices) {
    _isEmpty = false;
    _itemData = data;

    ItemWidgetData picture = ItemWidgetData::Of(data);
    // Limits the bar to the configured range: with limits 0.1 and 0.9, a full 1 is drawn as 0.9.
    picture.DurabilityFill =
        glm::clamp(picture.DurabilityFill, _durabilityCropSlider.x, _durabilityCropSlider.y);
    picture.ShowPrice = prices.has_value();
    picture.Prices = std::move(prices);
    _backgroundWidget->Display(picture);
    _foregroundWidget->Display(picture);
    ShowForeground(true);
}

void StorageItemWidget::ShowLifted(const UiRect& copy) const {
    ShowForeground(false);
    // The scale is reset first, so that the shrinking starts from full size.
    copy.Object().SetLocalScale(glm::vec3(1));
    Tweens::Scale(copy.Object(), LiftedScale, LiftSeconds);
}

void StorageItemWidget::OnPointerClick(const PointerEvent&) {
    if (!_isEmpty)
        onClick.Raise(*this);
}

void StorageItemWidget::OnDragBegin(const PointerEvent&) {
    _isDragged = !_isEmpty;
    if (_isDragged)
        OnBeginDrag.Raise(*this);
}

void StorageItemWidget::OnDragEnd(const PointerEvent&) {
    // The slot may have filled or emptied on the way.
    if (std::exchange(_isDragged, false))
        OnEndDrag.Raise(*this);
}

// An empty slot shows its background whatever is asked, so ShowResting is also right for a slot
// emptied during a drag.
void StorageItemWidget::ShowForeground(bool show) const {
    _foregroundWidget->Object().SetActive(show && !_isEmpty);
    _backgroundWidget->Object().SetActive(!show || _isEmpty);
}
