/*
 * Looks up the focused target at the moment of the cast and invests in it only if it is a resource
 * receiver that can receive just then.
 */
#include "units/skills/BuildingsInteraction.h"

#include "core/di/ContainerHolder.h"
#include "rules/world/EntityState.h"
#include "units/hero/FocusModule.h"
#include "world/buildings/IResourceReciever.h"

void BuildingsInteraction::OnCreate() {
    BuildUp(this);
}

void BuildingsInteraction::Cast() {
    if (!_userUnitController)
        return;
    auto* receiver = dynamic_cast<IResourceReciever*>(_userUnitController->Focus().Target());
    if (receiver && receiver->CanReceive())
        receiver->InvestResources(Caster(), {});
}
