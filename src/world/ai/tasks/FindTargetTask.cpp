/*
 * Chooses an enemy and stores it on the blackboard for the tasks that chase, shoot or flee. Each
 * Run drops a dead target, then either looks after the living one or, once the search period is
 * over, scans all units for the best score. Listeners learn of gains and losses through
 * UnitAIEvents.
 */
#include "world/ai/tasks/FindTargetTask.h"

#include "engine/scene/Time.h"
#include "units/damage/Team.h"
#include "units/unit/Unit.h"
#include "world/ai/UnitAIEvents.h"

void FindTargetTask::Init() {
    if (_parameters->AggroIfTakeDamage)
        Qel::Unit::Events::onTakesDamage.Subscribe(this, &FindTargetTask::OnTakesDamage);
}

TaskStatus FindTargetTask::Run() {
    if (Target() && !Target()->IsAlive())
        ClearTarget();

    if (Target())
        KeepOrReplace();
    else if (Time::Now() - _lastTargetFindTime > _parameters->FindTargetPeriod)
        SetTarget(GetTargetByWeights());
    return Target() ? TaskStatus::Success : TaskStatus::Failure;
}

void FindTargetTask::KeepOrReplace() {
    if (Time::Now() - _lastTargetFindTime > _parameters->RefreshTargetPeriod) {
        // A search that finds nobody leaves the old target in place; only the check of time out of
        // sight below may drop it.
        if (Qel::Unit* found = GetTargetByWeights())
            SetTarget(found);
    }

    if (SqrMagnitude(Target()->Transform().Position() - Unit().Position()) <=
        _parameters->Radius * _parameters->Radius)
        _lastTargetSeenTime = Time::Now();
    else if (Time::Now() - _lastTargetSeenTime > _parameters->TryFindMissedTargetTime)
        ClearTarget();
}

Qel::Unit* FindTargetTask::GetTargetByWeights() {
    _lastTargetFindTime = Time::Now();
    const Team* team = Unit().Team();
    const glm::vec3 position = Unit().Position();

    Qel::Unit* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (Qel::Unit* candidate : Qel::Unit::Instances()) {
        const float sqrDistance = SqrMagnitude(candidate->Position() - position);
        // The strict bound also keeps a Radius of 0 from reaching the division below.
        if (sqrDistance >= _parameters->Radius * _parameters->Radius || !candidate->IsAlive() ||
            !Team::IsEnemyWith(team, candidate->Team()))
            continue;
        // Nearness counts from 1 down to 0 at the edge, and a lower attitude raises the score.
        // With a Radius of 10 and weights of 1 and 0.5, an enemy at 4 with attitude -1 scores 0.6
        // + 0.5 = 1.1 and beats one at 2 with attitude 0, which scores 0.8.
        const float score = (1 - std::sqrt(sqrDistance) / _parameters->Radius) * _parameters->DistanceWeight -
                            team->GetAttitude(candidate->Team()) * _parameters->AttitudeWeight;
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void FindTargetTask::SetTarget(ISkillTarget* target) {
    const bool isNew = target != Target();
    StoreTarget(target);
    if (!target)
        return;
    _lastTargetSeenTime = Time::Now();
    if (isNew)
        UnitAIEvents::OnUnitFindTarget.Raise(Unit(), *target);
}

void FindTargetTask::ClearTarget() {
    // Needs a target, and raises the event before clearing it, since the event passes it on.
    UnitAIEvents::OnUnitLostTarget.Raise(Unit(), *Target());
    StoreTarget(nullptr);
    _lastTargetSeenTime = 0;
}

void FindTargetTask::OnTakesDamage(const Qel::Unit& unit, const Damage& damage, const Damage::Result&) {
    // The event is raised for every unit, hence the test for our own. A source that is not a unit
    // casts to null, which leaves the unit without a target.
    if (&unit == &Unit() && !Target())
        StoreTarget(dynamic_cast<Qel::Unit*>(damage.source.Get()));
}
