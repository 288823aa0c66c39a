#pragma once

#include "units/damage/Damage.h"

// Whatever can be hit: units, the Holy Tree, trees and rocks.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual bool IsAlive() const = 0;
    virtual Damage::Result TakeDamage(const Damage& damage) = 0;
};
