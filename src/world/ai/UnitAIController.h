#pragma once

#include "world/ai/tree/BehaviourTreeExecutor.h"

class AIService;
namespace Qel {
class Unit;
}

// The mind of one unit: a behaviour tree on a child of that unit, which the AI service ticks for
// as long as the unit lives.
class UnitAIController : public BehaviourTreeExecutor {
public:
    // Think outside the work zone too.
    bool UpdateAlways = false;

    Qel::Unit& Unit() const { return *_unit; }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("UpdateAlways", &UnitAIController::UpdateAlways)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_AIService", &UnitAIController::_aiService)};
    }

protected:
    void Initialize() override;
    Blackboard BuildBlackboard() override { return {}; }
    void OnDestroy() override;

private:
    void OnUnitDie(const Qel::Unit& unit);

    Ref<AIService> _aiService;
    Ref<Qel::Unit> _unit;
};
