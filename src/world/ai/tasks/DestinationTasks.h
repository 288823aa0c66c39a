#pragma once

#include "world/ai/AIParameters.h"
#include "world/ai/tasks/UnitTask.h"

// The tasks that decide where a unit goes; MoveToTargetPointTask takes it there. Each succeeds when
// it has chosen a destination or is content with the current one, and fails when it has nothing to go by.
class DestinationTask : public UnitTask {
protected:
    enum class Gait { Run, Walk };

    static Gait GaitOf(bool walk) { return walk ? Gait::Walk : Gait::Run; }

    void SetManner(MovementType type, float stopDistance, Gait gait) const;
    TaskStatus GoTo(glm::vec3 point, MovementType type, float stopDistance, Gait gait) const;
};

// To one fixed point.
class PointDestinationTask : public DestinationTask {
    TaskStatus Run() override;

    Record<PointDestinationParameters> _parameters{this};
};

// After the target.
class PursueTargetTask : public DestinationTask {
    TaskStatus Run() override;

    Record<PursueTargetParameters> _parameters{this};
};

// To the ally's side, unless there is a target to fight.
class FollowTask : public DestinationTask {
    TaskStatus Run() override;

    Record<PursueTargetParameters> _parameters{this};
    Record<FindAllyData> _allyData{this};
};

// To the middle of a ring round the target, when the unit is outside that ring.
class KeepTargetOnDistanceTask : public DestinationTask {
    TaskStatus Run() override;

    Record<KeepTargetOnDistanceParameters> _parameters{this};
};

// Straight away from the target.
class RetreatFromTargetTask : public DestinationTask {
    TaskStatus Run() override;

    Record<RetreatFromTargetParameters> _parameters{this};
};

// From point to point of a path. Fails once the last has been reached.
class PathPointsDestinationTask : public DestinationTask {
    TaskStatus Run() override;

    Record<PathPointsDestinationParameters> _parameters{this};
};

// About a round area, with a pause here and there.
class RandomPointDestinationTask : public DestinationTask {
public:
    void Init() override;
    void Dispose() override;

private:
    TaskStatus Run() override;
    void DrawWait();

    Record<RandomPointDestinationParameters> _parameters{this};
    double _pointReachedTime = 0;
    float _waitTime = 0;
    bool _isWaiting = false;
};
