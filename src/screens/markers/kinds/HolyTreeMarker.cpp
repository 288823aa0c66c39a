/*
 * Runs the Holy Tree's card. The provider copies level and night counts from the tower defense
 * service into the data, and the widget turns them into text, a row of marks and a start button. A
 * click travels back the other way: the widget invokes the callback stored in the data, and that
 * starts the next level.
 */
#include "screens/markers/kinds/HolyTreeMarker.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "screens/markers/kinds/HeroFocus.h"
#include "ui/localization/ILocalization.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseService.h"

void TowerDefenceSubLevelWidget::SetComplete(bool isComplete) const {
    _image->SetColor(isComplete ? _completeColor : _uncompleteColor);
}

void HolyTreeMarkerWidget::OnCreate() {
    MarkerWidgetOf::OnCreate();
    BuildUp(this);
    // The pool needs the template and the container, so it can be created only once those
    // references are filled.
    _subLevelWidgetsCache.emplace(*_subLevelWidgetTemplate, *_subLevelWidgetsContainer);
    _startWaveButton->OnClick.Subscribe(this, [this] { Act(&HolyTreeMarkerData::OnButtonClick); });
}

void HolyTreeMarkerWidget::HandleData(const HolyTreeMarkerData& data) {
    // At the top level there is no next one to work towards, so both the marks and the start
    // button are hidden.
    const bool isMax = data.Level == data.MaxLevel;
    _levelText->SetText(
        _localization->Format(isMax ? "holyTreeMarker/LvlMax" : "holyTreeMarker/Lvl", data.Level));
    _subLevelsObject->SetActive(!isMax);
    _startWaveButton->Object().SetActive(!isMax && !data.LevelInProgress);

    // Rebuilds the marks only when a count has changed, not on every update. Both remembered
    // counts start at 0, so the first data with any nights in it builds the row.
    if (!isMax && (data.SubLevel != _lastSubLevel || data.SubLevelsCount != _lastSubLevelsCount))
        BuildMarks(data);
    _lastSubLevel = data.SubLevel;
    _lastSubLevelsCount = data.SubLevelsCount;
}

void HolyTreeMarkerWidget::BuildMarks(const HolyTreeMarkerData& data) {
    // Marks in use go back to the pool first, or the new row would be added to the old one.
    _subLevelWidgetsCache->ReturnAll();
    // With SubLevel 2 and SubLevelsCount 5, marks 0 and 1 are complete and marks 2 to 4 are not.
    for (int i = 0; i < data.SubLevelsCount; ++i)
        _subLevelWidgetsCache->GetObject().SetComplete(i < data.SubLevel);
}

bool HolyTreeMarkerProvider::GetVisibility() const {
    // The hero starts beside the tree, before the scene's services have loaded.
    return IsHeroFocus(_holyTree.Get()) && ContainerHolder::Container().IsRegistred<TowerDefenseService>();
}

void HolyTreeMarkerProvider::OnCreate() {
    _holyTree = FindSubject<HolyTree>();
    // The service is looked up at the click, not here, since it may not be registered yet when the
    // marker is created.
    Data().OnButtonClick = [this] { _towerDefenseService.Val()->StartNextLevel(); };
}

void HolyTreeMarkerProvider::RefreshData(HolyTreeMarkerData& data) {
    MarkerProviderOf::RefreshData(data);
    const TowerDefenseService& service = *_towerDefenseService.Val();
    data.Level = service.CurrentLevel();
    data.MaxLevel = service.MaxLevel();
    data.SubLevel = service.CurrentSubLevel();
    data.SubLevelsCount = service.SubLevelsCount();
    data.LevelInProgress = service.LevelInProgress();
}
