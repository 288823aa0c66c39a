#pragma once

#include "screens/markers/MarkerWidget.h"
#include "ui/bars/BarWidget.h"

#include <optional>

class BreakableObjectEntity;
class ISkillTarget;
namespace Qel {
class Unit;
}
namespace Game {
class Unit;
}

// The bars over units, and over trees and rocks.

template <typename D>
class HealthMarkerWidget : public MarkerWidgetOf<D> {
public:
    bool OverlapsItsKind() const override { return true; }
    bool ComesIntoSight() const override { return false; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("barWidget", &HealthMarkerWidget::_barWidget)};
    }

protected:
    void HandleData(const D& data) override {
        // Only on a change, or the lagging fill would start over in every frame.
        if (std::exchange(_lastHealthValue, data.NormalizedHealth) != data.NormalizedHealth)
            _barWidget->Display(data.NormalizedHealth, true);
    }

    Ref<BarWidget> _barWidget;

private:
    float _lastHealthValue = 0;
};

struct UnitMarkerData : MarkerData {
    float NormalizedHealth = 0;
    // In the eyes of the hero's team.
    bool IsEnemy = false;
};

class UnitMarkerWidget final : public HealthMarkerWidget<UnitMarkerData> {
public:
    static constexpr auto Fields(auto field) {
        using S = UnitMarkerWidget;
        return std::tuple_cat(HealthMarkerWidget::Fields(field),
                              std::tuple{field("_allyProgressbarColor", &S::_allyProgressbarColor),
                                         field("_enemyProgressbarColor", &S::_enemyProgressbarColor)});
    }

private:
    void HandleData(const UnitMarkerData& data) override;

    Color _allyProgressbarColor;
    Color _enemyProgressbarColor;
    // Whether the bar was last given the colour of foes. Nothing else colours it, so giving it the same
    // colour again would only fetch both fills from far memory.
    std::optional<bool> _barShowsEnemy;
};

// Shows the bar of a living unit while it is hurt, in the hero's focus or hunting him. On a child of the
// unit, it moves that child to the overhead point.
class UnitMarkerProvider final : public MarkerProviderOf<UnitMarkerWidget, UnitMarkerData> {
public:
    bool GetVisibility() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshData(UnitMarkerData& data) override;

    void OnUnitFindTarget(Qel::Unit& unit, ISkillTarget& target);
    void OnUnitLostTarget(Qel::Unit& unit, ISkillTarget& target);
    float NormalizedHealth() const;

    Ref<Game::Unit> _unit;
    bool _aiTargetIsHero = false;
};

struct BreakableObjectMarkerData : MarkerData {
    // The share of its hits that is left.
    float NormalizedHealth = 0;
};

class BreakableObjectMarkerWidget final : public HealthMarkerWidget<BreakableObjectMarkerData> {};

// Shows the bar of a tree or rock while it is in the hero's focus.
class BreakableObjectMarkerProvider final
    : public MarkerProviderOf<BreakableObjectMarkerWidget, BreakableObjectMarkerData> {
public:
    bool GetVisibility() const override;

private:
    void OnCreate() override;
    void RefreshData(BreakableObjectMarkerData& data) override;

    Ref<BreakableObjectEntity> _breakableObject;
};
