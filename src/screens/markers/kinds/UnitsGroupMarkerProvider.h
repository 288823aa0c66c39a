#pragma once

#include "screens/markers/kinds/PointerMarker.h"

class TowerDefenseContainer;
namespace Qel {
class Unit;
}

// The pointer of one wave. It rides on the living unit nearest to the Holy Tree, as a child of its
// object, and so is destroyed along with the last one it sat on.
class UnitsGroupMarkerProvider final : public PointerMarkerProvider {
public:
    // A missing or dead unit is ignored.
    void AddUnit(Qel::Unit* unit);
    // With no unit alive it stays where it is.
    void MoveToClosest();
    Qel::Unit* Target() const { return _target.Get(); }

    static constexpr auto Fields(auto field) {
        using S = UnitsGroupMarkerProvider;
        return std::tuple_cat(
            PointerMarkerProvider::Fields(field),
            std::tuple{field("UpdatePeriod", &S::_updatePeriod), field("Height", &S::_height)});
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_TowerDefenseContainer", &UnitsGroupMarkerProvider::_towerDefenseContainer)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    Qel::Unit* FindClosest(glm::vec3 point) const;

    Ref<TowerDefenseContainer> _towerDefenseContainer;
    std::vector<Ref<Qel::Unit>> _unitsGroup;
    Ref<Qel::Unit> _target;
    // In unscaled seconds.
    float _updatePeriod = 0;
    double _lastUpdateTime = 0;
    float _height = 0;
};
