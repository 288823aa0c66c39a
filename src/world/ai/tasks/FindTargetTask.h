#pragma once

#include "units/damage/Damage.h"
#include "world/ai/AIParameters.h"
#include "world/ai/tasks/UnitTask.h"

// Keeps the unit's target up to date: the nearest and most hated enemy in the search radius, or
// else whoever wounds it. Succeeds while there is one.
class FindTargetTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;

    void KeepOrReplace();
    Qel::Unit* GetTargetByWeights();
    void SetTarget(ISkillTarget* target);
    void ClearTarget();
    void OnTakesDamage(const Qel::Unit& unit, const Damage& damage, const Damage::Result& result);

    Record<FindTargetParameters> _parameters{this};
    double _lastTargetFindTime = 0;
    double _lastTargetSeenTime = 0;
};
