/*
 * Remembers the switch and passes it to trails and particles together.
 */
#include "units/model/WeaponModelController.h"

#include "units/effects/Emission.h"

void WeaponModelController::SetEffectsEnabled(bool enabled) {
    _effectsEnabled = enabled;
    SetEmission(_trails, _particles, enabled);
}
