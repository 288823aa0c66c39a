/*
 * Fills a building's card from its record: name, costs, lock, use, experience and level.
 * HandleData first works out whether the building is locked and whether it takes resources, and
 * the other parts follow from that. The record says what has been invested, while the storage is
 * asked anew what the hero can still give, so colours and button keep up with his inventory. The
 * button hands its click back to the provider through the record.
 */
#include "screens/markers/kinds/BuildingMarkerWidget.h"

#include "base/Parse.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "rules/storage/StorageModule.h"
#include "rules/world/BuildingsModule.h"
#include "screens/experience/ExpirienceBar.h"
#include "ui/bars/Counters.h"
#include "ui/localization/ILocalization.h"
#include "units/items/InventoryManager.h"

#include <algorithm>

namespace {

// An item that nobody has invested in yet has no entry and counts as 0.
int InvestedIn(const BuildingMarkerData& data, const std::string& itemId) {
    const auto invest = std::ranges::find_if(data.ResourceInvests, [&](const ResourceInvestData& candidate) {
        return candidate.ItemId == itemId;
    });
    return invest == data.ResourceInvests.end() ? 0 : invest->Count;
}

} // namespace

void BuildingMarkerWidget::OnCreate() {
    MarkerWidgetOf::OnCreate();
    BuildUp(this);
    // Act does nothing once the card has begun to hide, so a click during the fade is ignored.
    _button->OnClick.Subscribe(this, [this] { Act(&BuildingMarkerData::OnButtonClick); });
}

void BuildingMarkerWidget::HandleData(const BuildingMarkerData& data) {
    // A card that fades out with its scene has nobody left to ask.
    if (!Provider())
        return;

    const bool isLocked = data.BuildingLocked || data.LevelUpLocked;
    // An unbuilt building takes resources unless it is locked; a built one only if the module lets
    // resources raise its level.
    const bool takesResources =
        !isLocked && (!data.Built || _buildingsModule->CanBeLevelUpByResources(data.Guid));
    _buildingName->SetText(NameOf(data.DefId));
    _resourceInvestsContainer->SetActive(takesResources);
    // UpdateCosts is skipped when no resources are taken, and the cost labels then keep their last
    // state.
    _button->Object().SetActive(takesResources && UpdateCosts(data));
    UpdateLock(data, isLocked);
    UpdateUse(data);
    UpdateExperienceWidget(data);
    UpdateLevelWidget(data);
}

// Fills the cost labels and tells whether at least one unit of some item still wanted can be
// spent.
bool BuildingMarkerWidget::UpdateCosts(const BuildingMarkerData& data) const {
    const std::string& storageId = _inventoryManager.Val()->StorageId();
    bool canInvest = false;
    // Goes by label, not by cost, to switch off the labels left over. The template needs a label
    // for every cost: one beyond them is neither shown nor counted for the button.
    for (size_t i = 0; i < _investWidgets.size(); ++i) {
        const GUIIconedLabel& label = *_investWidgets[i];
        const BuildingCostDef* cost = i < data.BuildingCosts.size() ? data.BuildingCosts[i] : nullptr;
        const int invested = cost ? InvestedIn(data, cost->ItemId) : 0;
        // With 20 of 50 invested, 30 remain: the label gets 20 and 50, and its colour tells
        // whether the storage holds 30.
        const int remaining = cost ? cost->Count - invested : 0;
        label.Object().SetActive(remaining > 0);
        if (remaining <= 0)
            continue;

        label.SetLabelText(_localization->Format("buildingMarker/" + cost->ItemId, invested, cost->Count));
        const bool hasEnough = _storageModule->GetSumStack(storageId, cost->ItemId) >= remaining;
        label.SetLabelColor(hasEnough ? _defaultResourceColor : _unenoughtResourceColor);
        // One unit is enough here, since resources can be thrown in by parts. The button may
        // therefore show while the labels still have the colour for too little.
        canInvest |= _storageModule->CheckCanSpend(cost->ItemId, 1, storageId);
    }
    return canInvest;
}

void BuildingMarkerWidget::UpdateLock(const BuildingMarkerData& data, bool isLocked) const {
    const Color color = isLocked ? _lockedColor : _unlockedColor;
    _buildingName->SetColor(color);
    _lockImg->SetColor(color);
    _lockImg->Object().SetActive(isLocked);
    _lockText->Object().SetActive(isLocked);
    // When both locks hold, the reasons against building are the ones given.
    if (isLocked)
        _lockText->SetText(data.BuildingLocked ? BuildLockReasons(data) : LevelUpLockReason(data));
}

void BuildingMarkerWidget::UpdateUse(const BuildingMarkerData& data) const {
    // The text is optional, so a template may do without it.
    if (!_useText)
        return;
    // The refinery's own marker shows only to a hero who stands at its door.
    const bool isShown = data.Built && !data.RefineryId.empty();
    _useText->Object().SetActive(isShown);
    if (isShown)
        _useText->SetText(_localization->Get("buildingMarker/Use/" + data.RefineryId));
}

void BuildingMarkerWidget::UpdateExperienceWidget(const BuildingMarkerData& data) const {
    const bool isShown = data.Built && data.GainExp;
    _expirienceBarContainer->SetActive(isShown);
    if (!isShown)
        return;

    // There is no next level to measure against, so the bar is shown full.
    if (data.isMaxLevel) {
        _expirienceBar->DisplayLevelMax();
        _expirienceBar->FillImmediate(1);
        return;
    }
    _expirienceBar->DisplayLevel(data.level);
    _expirienceBar->DisplayExpirienceImmediate(data.exp, data.expRequired);
    // With 30 of 120 the bar is a quarter full. When nothing is required it is full, which also
    // avoids dividing by zero.
    _expirienceBar->FillImmediate(data.expRequired > 0 ? float(data.exp) / float(data.expRequired) : 1);
}

void BuildingMarkerWidget::UpdateLevelWidget(const BuildingMarkerData& data) const {
    _levelWidget->SetActive(data.Built);
    _levelWidgetText->SetText(std::to_string(data.level));
}

// Puts the Holy Tree's restriction on a line of its own, then the buildings that stand in the way.
// Either part is left out when it does not apply, so the text may be empty.
std::string BuildingMarkerWidget::BuildLockReasons(const BuildingMarkerData& data) const {
    std::string reasons;
    const BuildingDef* def = _definitions->BuildingDefs.Find(&BuildingDef::Id, data.DefId);
    if (def && _buildingsModule->BuildLockedByHolyTreeLevel(data.Guid))
        reasons =
            _localization->Format("buildingMarker/HolyTreeLvlRestrictionBuild", def->HolyTreeLvlRequired) +
            '\n';

    std::vector<std::string> lockers;
    // Two lockers named A and B read as <A>, <B> in the message.
    for (const std::string& id : _buildingsModule->GetLockerIds(data.Guid))
        lockers.push_back('<' + NameOf(id) + '>');
    if (!lockers.empty())
        reasons += _localization->Format("buildingMarker/BuildingsLock", Join(lockers, ", "));
    return reasons;
}

std::string BuildingMarkerWidget::LevelUpLockReason(const BuildingMarkerData& data) const {
    // The restriction stands in the row of the level to come: at level 2, the row of level 3 is
    // read. Without such a row the text is empty.
    const BuildingLevelingDef* next =
        _definitions->BuildingLevelingDefs.FindIf([&](const BuildingLevelingDef& row) {
            return row.BuildingId == data.DefId && row.Level == data.level + 1;
        });
    if (!next)
        return {};
    return _localization->Format("buildingMarker/HolyTreeLvlRestrictionUpgrade", next->HolyTreeLvlRequired) +
           '\n';
}

std::string BuildingMarkerWidget::NameOf(const std::string& buildingId) const {
    return _localization->Get("buildings/" + buildingId);
}
