#pragma once

#include "engine/scene/Component.h"

namespace Qel {
class Unit;
}

// An effect that follows a unit for a few seconds after a hit. A unit carries one at a time.
class UnitAffectedVisualEffect : public Component {
public:
    static bool IsAffected(const Qel::Unit& unit);

    // Puts a copy of this template on the unit, unless that carries an effect already.
    void SpawnOn(Qel::Unit& unit) const;
    void SetupTargetUnit(Qel::Unit& unit);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("EffectLength", &UnitAffectedVisualEffect::_effectLength)};
    }

private:
    void OnLateFrame() override;
    void OnDestroy() override;

    float _effectLength = 3;
    Ref<Qel::Unit> _targetUnit;
    float _timer = 0;
};

// The frost that the ice tower leaves on its victims.
class IceTowerFreezeEffect final : public UnitAffectedVisualEffect {};
