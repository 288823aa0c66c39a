/*
 * Declares the data, widget and provider of the Holy Tree's card, plus the small component that
 * draws one night's mark. The provider fills a HolyTreeMarkerData while the tree is in focus, and
 * the widget displays it and calls back through the function stored inside it. The widget
 * therefore needs no knowledge of the tower defense service. Marks are pooled and rebuilt only
 * when their counts change, for which the widget remembers the last ones.
 */
#pragma once

#include "core/di/LazyDependency.h"
#include "engine/maths/Color.h"
#include "screens/floating/ComponentPool.h"
#include "screens/markers/MarkerWidget.h"

#include <optional>

class Button;
class HolyTree;
class ILocalization;
class Image;
class Label;
class TowerDefenseService;

struct HolyTreeMarkerData : MarkerData {
    // Equal to MaxLevel once the tree is fully grown, which is the test the widget uses to hide
    // the marks and the button.
    int Level = 0;
    int MaxLevel = 0;
    // The nights of this level that have been won, and how many it has.
    int SubLevel = 0;
    int SubLevelsCount = 0;
    // Hides the start button while true, so a level cannot be started from the card during
    // another.
    bool LevelInProgress = false;
    // Set once by the provider on creation. RefreshData leaves it alone, so it outlives the
    // updates of the other values.
    std::function<void()> OnButtonClick;
};

// The mark of one night.
class TowerDefenceSubLevelWidget final : public Component {
public:
    // Const because it recolours the image behind the handle and changes no member.
    void SetComplete(bool isComplete) const;

    static constexpr auto Fields(auto field) {
        using S = TowerDefenceSubLevelWidget;
        return std::tuple{field("_Image", &S::_image), field("_CompleteColor", &S::_completeColor),
                          field("_UncompleteColor", &S::_uncompleteColor)};
    }

private:
    Ref<Image> _image;
    Color _completeColor;
    Color _uncompleteColor;
};

// Shows the tree's level, the nights to its next one, and the button that calls the night early.
class HolyTreeMarkerWidget final : public MarkerWidgetOf<HolyTreeMarkerData> {
public:
    bool ClearsTheFight() const override { return true; }

    // The template and the container listed here have to be set before OnCreate builds the pool
    // from them.
    static constexpr auto Fields(auto field) {
        using S = HolyTreeMarkerWidget;
        return std::tuple{field("_LevelText", &S::_levelText),
                          field("_SubLevelWidgetTemplate", &S::_subLevelWidgetTemplate),
                          field("_SubLevelWidgetsContainer", &S::_subLevelWidgetsContainer),
                          field("_SubLevelsObject", &S::_subLevelsObject),
                          field("_StartWaveButton", &S::_startWaveButton)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_Localization", &HolyTreeMarkerWidget::_localization)};
    }

private:
    void OnCreate() override;
    void HandleData(const HolyTreeMarkerData& data) override;
    // Expects data below the top level. It returns every mark to the pool, then takes out one for
    // each night.
    void BuildMarks(const HolyTreeMarkerData& data);

    Ref<ILocalization> _localization;
    Ref<Label> _levelText;
    Ref<TowerDefenceSubLevelWidget> _subLevelWidgetTemplate;
    Ref<SceneObject> _subLevelWidgetsContainer;
    Ref<SceneObject> _subLevelsObject;
    Ref<Button> _startWaveButton;

    // Optional because the pool has no template or container to work with until OnCreate emplaces
    // it. HandleData relies on that having happened.
    std::optional<ComponentPool<TowerDefenceSubLevelWidget>> _subLevelWidgetsCache;
    // The counts from the last HandleData call, compared with the new ones to tell whether the
    // marks are out of date.
    int _lastSubLevel = 0;
    int _lastSubLevelsCount = 0;
};

// Shows the Holy Tree's card while it is in the hero's focus.
class HolyTreeMarkerProvider final : public MarkerProviderOf<HolyTreeMarkerWidget, HolyTreeMarkerData> {
public:
    bool GetVisibility() const override;

private:
    void OnCreate() override;
    void RefreshData(HolyTreeMarkerData& data) override;

    // Resolved on first need, as the provider can exist before the service is registered.
    // GetVisibility checks the registration without touching this member.
    LazyDependency<TowerDefenseService> _towerDefenseService;
    Ref<HolyTree> _holyTree;
};
