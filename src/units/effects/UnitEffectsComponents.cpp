/*
 * Registers the components of the unit effects under the names of their classes. Only classes that
 * can be created are listed: Pickable has a pure virtual Cast, so it has no entry itself.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/effects/Pickable.h"
#include "units/effects/Projectile.h"
#include "units/effects/RotateTransform.h"
#include "units/effects/SimplePickableAnimator.h"
#include "units/effects/SpecialEffect.h"
#include "units/effects/ThrowItemAnimation.h"
#include "units/effects/TimedDestroy.h"
#include "units/effects/UnitAffectedVisualEffect.h"

void RegisterUnitEffectsComponents(ComponentRegistry& registry) {
    // Adds nothing to its base class, but has a name of its own and so needs its own entry.
    registry.Add<IceTowerFreezeEffect>("IceTowerFreezeEffect");
    registry.Add<PickableModelController>("PickableModelController");
    registry.Add<Projectile>("Projectile");
    registry.Add<RotateTransform>("RotateTransform");
    registry.Add<SimplePickableAnimator>("SimplePickableAnimator");
    registry.Add<SpecialEffect>("SpecialEffect");
    registry.Add<ThrowItemAnimation>("ThrowItemAnimation");
    registry.Add<TimedDestroy>("TimedDestroy");
    registry.Add<UnitAffectedVisualEffect>("UnitAffectedVisualEffect");
}
