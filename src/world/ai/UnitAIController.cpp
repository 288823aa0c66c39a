/*
 * Ties a controller to the unit above it: it registers with the AI service once both are known,
 * and leaves when that unit dies or the controller is destroyed.
 */
#include "world/ai/UnitAIController.h"

#include "core/di/ContainerHolder.h"
#include "units/unit/Unit.h"
#include "world/ai/AIService.h"

void UnitAIController::Initialize() {
    BuildUp(this);
    _unit = Object().GetComponentInParent<Qel::Unit>();
    _aiService->Register(*this);
    Qel::Unit::Events::onDies.Subscribe(this, &UnitAIController::OnUnitDie);
}

void UnitAIController::OnDestroy() {
    BehaviourTreeExecutor::OnDestroy();
    // After a death this is the second call, which finds nothing left to erase.
    if (_aiService)
        _aiService->Unregister(*this);
}

// The event is shared by all units, so the address picks out this controller's own.
void UnitAIController::OnUnitDie(const Qel::Unit& unit) {
    if (_unit == &unit && _aiService)
        _aiService->Unregister(*this);
}
