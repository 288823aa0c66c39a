/*
 * Makes three model components and five animator state behaviours known to the engine, each under
 * a string equal to its class name. The string is written out by hand, so renaming a class does
 * not change the name it is registered under.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviours.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/damage/DamageAreaController.h"
#include "units/model/UnitStateBehaviours.h"
#include "units/model/UnitTeamColorController.h"
#include "units/model/WeaponModelController.h"

void RegisterUnitModelComponents(ComponentRegistry& registry) {
    registry.Add<UnitModelController>("UnitModelController");
    registry.Add<UnitTeamColorController>("UnitTeamColorController");
    registry.Add<WeaponModelController>("WeaponModelController");

    // These take no registry argument, so they are registered apart from the components above,
    // whichever registry the caller passes.
    StateBehaviours::Register<UnitActionAnimBehaviour>("UnitActionAnimBehaviour");
    StateBehaviours::Register<UnitActionSubAnimBehaviour>("UnitActionSubAnimBehaviour");
    StateBehaviours::Register<UnitAnimStateBehaviour>("UnitAnimStateBehaviour");
    StateBehaviours::Register<UnitAnimVariableStateBehaviour>("UnitAnimVariableStateBehaviour");
    StateBehaviours::Register<UnitHitAnimationBehaviour>("UnitHitAnimationBehaviour");
}
