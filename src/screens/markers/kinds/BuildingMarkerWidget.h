/*
 * Declares the card that presents a BuildingMarkerData on screen. The marker base hands the data
 * to HandleData, and the same data object is what each Update helper takes, so the helpers share
 * no intermediate state through the widget. Fields and Dependencies bind scene objects and
 * services to members by name. The scene's inventory alone is reached lazily and is not listed
 * there.
 */
#pragma once

#include "core/di/LazyDependency.h"
#include "engine/maths/Color.h"
#include "screens/markers/MarkerWidget.h"
#include "screens/markers/kinds/BuildingMarkerData.h"

// The members below hold these types through handles, so a declaration is enough here. Code that
// calls into them has to include their full headers.
class BuildingsModule;
class Button;
class Definitions;
class ExpirienceBar;
class GUIIconedLabel;
class ILocalization;
class Image;
class InventoryManager;
class Label;
class StorageModule;

// A building's card: its name, level and experience, what its next level still costs or why that is
// locked, and the button that invests in it. That of a workshop that stands also says where to work it.
class BuildingMarkerWidget final : public MarkerWidgetOf<BuildingMarkerData> {
public:
    bool ClearsTheFight() const override { return true; }

    // Pairs a name with a pointer to the member it belongs to, and leaves it to the caller's
    // callable what to do with each pair. The string is independent of the member's spelling, so a
    // member can be renamed freely while its string has to stay.
    static constexpr auto Fields(auto field) {
        using S = BuildingMarkerWidget;
        return std::tuple{field("_ResourceInvestsContainer", &S::_resourceInvestsContainer),
                          field("_InvestWidgets", &S::_investWidgets),
                          field("_BuildingName", &S::_buildingName),
                          field("_LockImg", &S::_lockImg),
                          field("_LockText", &S::_lockText),
                          field("_UseText", &S::_useText),
                          field("_LockedColor", &S::_lockedColor),
                          field("_UnlockedColor", &S::_unlockedColor),
                          field("expirienceBarContainer", &S::_expirienceBarContainer),
                          field("expirienceBar", &S::_expirienceBar),
                          field("levelWidget", &S::_levelWidget),
                          field("levelWidgetText", &S::_levelWidgetText),
                          field("defaultResourceColor", &S::_defaultResourceColor),
                          field("unenoughtResourceColor", &S::_unenoughtResourceColor),
                          field("_Button", &S::_button)};
    }

    // The inventory manager is left out on purpose: a LazyDependency finds its object on use, not
    // when the widget is built up.
    static constexpr auto Dependencies(auto field) {
        using S = BuildingMarkerWidget;
        return std::tuple{field("_BuildingsModule", &S::_buildingsModule),
                          field("Localization", &S::_localization),
                          field("StorageModule", &S::_storageModule), field("Definitions", &S::_definitions)};
    }

private:
    void OnCreate() override;
    void HandleData(const BuildingMarkerData& data) override;

    // Tells whether the inventory holds anything that is still wanted.
    bool UpdateCosts(const BuildingMarkerData& data) const;
    // The locked state is passed in beside the data, so the caller decides it once and this method
    // does not have to derive it again. Being const, the helpers can change the controls behind
    // the handles but cannot rebind a handle or record state in the widget.
    void UpdateLock(const BuildingMarkerData& data, bool isLocked) const;
    void UpdateUse(const BuildingMarkerData& data) const;
    void UpdateExperienceWidget(const BuildingMarkerData& data) const;
    void UpdateLevelWidget(const BuildingMarkerData& data) const;

    std::string BuildLockReasons(const BuildingMarkerData& data) const;
    std::string LevelUpLockReason(const BuildingMarkerData& data) const;
    std::string NameOf(const std::string& buildingId) const;

    std::shared_ptr<BuildingsModule> _buildingsModule;
    Ref<ILocalization> _localization;
    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<Definitions> _definitions;
    // Each scene has its own.
    LazyDependency<InventoryManager> _inventoryManager;

    Ref<SceneObject> _resourceInvestsContainer;
    // One for each row of a cost.
    std::vector<Ref<GUIIconedLabel>> _investWidgets;
    Ref<Label> _buildingName;
    Ref<Image> _lockImg;
    Ref<Label> _lockText;
    // Optional.
    Ref<Label> _useText;
    // None of the colours gets a value here. They are listed in Fields, so they are set from
    // outside.
    Color _lockedColor;
    Color _unlockedColor;
    Ref<SceneObject> _expirienceBarContainer;
    Ref<ExpirienceBar> _expirienceBar;
    Ref<SceneObject> _levelWidget;
    Ref<Label> _levelWidgetText;
    Color _defaultResourceColor;
    Color _unenoughtResourceColor;
    Ref<Button> _button;
};
