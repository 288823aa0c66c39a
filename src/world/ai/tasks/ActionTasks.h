#pragma once

#include "world/ai/AIParameters.h"
#include "world/ai/tasks/UnitTask.h"

class BasicAttack;
class CrossbowRotateController;
class IceTowerAttack;
class WorkSkill;

// The tasks that make a unit do something. One whose unit lacks the skill for it says so once, and fails.

// Strikes or shoots at the target, once the unit has arrived, is in reach and has cooled down.
class AttackTargetTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;

    Record<AttackTargetParameters> _parameters{this};
    Record<AttackData> _attackData{this};
    Ref<BasicAttack> _basicAttack;
};

// The ice tower's burst, whenever it has cooled down.
class ZoneAttackTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;

    Record<AttackZoneParameters> _parameters{this};
    Record<AttackData> _attackData{this};
    Ref<IceTowerAttack> _iceSkill;
};

// Plays the work animation now and then, while the unit stands at its work point.
class WorkTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;
    void StartPause();

    Record<WorkParameters> _workParameters{this};
    Record<PointDestinationParameters> _destinationParameters{this};
    Ref<WorkSkill> _workSkill;
    double _lastWorkTime = 0;
    float _randomCd = 0;
};

// Keeps a tower's weapon aimed at its target, and runs while there is one.
class CrossbowLookAtTargetTask : public UnitTask {
public:
    void Init() override;

private:
    TaskStatus Run() override;
    void Update() override;

    Ref<CrossbowRotateController> _rotateController;
};

// Makes the hero the one whom this unit follows.
class FindPlayerHeroTask : public UnitTask {
    TaskStatus Run() override;

    Record<FindAllyData> _allyData{this};
};

// Brings an ally that has fallen far behind straight to the hero's side.
class TeleportTask : public UnitTask {
    TaskStatus Run() override;

    Record<FindAllyData> _allyData{this};
};

// Always fails: allies choose their own targets. No tree has it.
class InheritAllyTargetTask : public UnitTask {
    TaskStatus Run() override { return TaskStatus::Failure; }
};

// Where an ally keeps to: a little to the right of the one it follows.
glm::vec3 PlaceBeside(const Qel::Unit& leader);
