/*
 * Lets a unit strike, burst, work, aim and keep up with the hero. Init looks up the skill or part
 * a task needs and keeps null if there is none; Run then checks its conditions, acts and notes the
 * time. The tasks meet on the blackboard: the stored target says whom to strike,
 * DestinationReached holds back strikes and work until the unit has arrived, and LastAttackTime
 * carries the cooldown from tick to tick.
 */
#include "world/ai/tasks/ActionTasks.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "units/effects/SpecialEffect.h"
#include "units/model/UnitModelController.h"
#include "units/skills/BasicAttack.h"
#include "units/skills/IceTowerAttack.h"
#include "units/skills/PlainSkills.h"
#include "units/unit/GameUnit.h"
#include "units/unit/UnitMovementController.h"
#include "world/ai/CrossbowRotateController.h"

namespace {

constexpr float TeleportDistance = 15;
constexpr float SideDistance = 2;

bool IsReady(const ActiveSkill* skill) {
    return skill && skill->CheckUse() == ActiveSkill::UseFeedback::Success;
}

template <typename T>
T* FindSkill(const Qel::Unit& unit, std::string_view name) {
    T* skill = unit.GetSkill<T>();
    if (!skill)
        Log::Warning("{} lacks the {} that its AI would use", unit.Describe(), name);
    return skill;
}

} // namespace

// Shared by FollowTask and TeleportTask, so an ally lands just where it would otherwise walk to. A
// leader at (10, 0, 0) whose right is (0, 0, 1) gives (10, 0, 2).
glm::vec3 PlaceBeside(const Qel::Unit& leader) {
    return leader.Position() + leader.Object().Right() * SideDistance;
}

void AttackTargetTask::Init() {
    _basicAttack = FindSkill<BasicAttack>(Unit(), "basic attack");
    // Minus infinity makes the time since the last attack infinite, so the first strike never
    // waits for AttackCD.
    _attackData->LastAttackTime = -std::numeric_limits<double>::infinity();
}

TaskStatus AttackTargetTask::Run() {
    ISkillTarget* target = Target();
    if (!target || !Movement().DestinationReached)
        return TaskStatus::Failure;

    const glm::vec3 targetPosition = target->Transform().Position();
    // AttackMinDistance is the widest gap allowed, measured to the target's edge: at a distance of
    // 5 from a target of radius 1 the gap is 4, which a value of 4 still permits. IsReady comes
    // first and also rules out a null skill.
    if (!IsReady(_basicAttack.Get()) || Time::Now() - _attackData->LastAttackTime < _parameters->AttackCD ||
        glm::distance(Unit().Position(), targetPosition) - target->Radius() > _parameters->AttackMinDistance)
        return TaskStatus::Failure;

    if (MovementController())
        MovementController()->FaceImmediate(targetPosition);
    _basicAttack->Use(target);
    _attackData->LastAttackTime = Time::Now();
    return TaskStatus::Success;
}

void ZoneAttackTask::Init() {
    _iceSkill = FindSkill<IceTowerAttack>(Unit(), "ice attack");
}

TaskStatus ZoneAttackTask::Run() {
    if (!IsReady(_iceSkill.Get()) || Time::Now() - _attackData->LastAttackTime < _parameters->Cooldown)
        return TaskStatus::Failure;
    _iceSkill->Use(nullptr);
    _attackData->LastAttackTime = Time::Now();
    return TaskStatus::Running;
}

void WorkTask::Init() {
    _workSkill = FindSkill<WorkSkill>(Unit(), "work skill");
    // The first work also comes after a random pause.
    StartPause();
}

TaskStatus WorkTask::Run() {
    const BlackboardMovementData& movement = Movement();
    // DestinationReached alone is not enough: it is true before the first order and after a
    // destination was dropped as unreachable, hence the check of TargetPoint. The type rules out
    // an arrival that ended a chase.
    const bool isAtWork = movement.TargetPoint && movement.DestinationReached &&
                          movement.MovementType == MovementType::ConcretePoint;
    const Ref<SceneObject>& point = _destinationParameters->Point;
    if (!isAtWork || !_workSkill || !point || Time::Now() - _lastWorkTime < _randomCd)
        return TaskStatus::Failure;

    StartPause();
    if (MovementController())
        MovementController()->FaceImmediate(point->Position());
    _workSkill->Use(nullptr);
    return TaskStatus::Success;
}

void WorkTask::StartPause() {
    _randomCd = Random::Range(_workParameters->WorkRandomCD);
    _lastWorkTime = Time::Now();
}

void CrossbowLookAtTargetTask::Init() {
    _rotateController = Unit().Object().GetComponentInChildren<CrossbowRotateController>();
    if (!_rotateController)
        Log::Warning("{} has no weapon that turns", Unit().Describe());
    SetIsUpdated(true);
}

TaskStatus CrossbowLookAtTargetTask::Run() {
    return Target() && _rotateController ? TaskStatus::Running : TaskStatus::Failure;
}

void CrossbowLookAtTargetTask::Update() {
    // The target may vanish between ticks, so it is checked again. The rotate controller needs no
    // check, because Update is called only while the task is Running, and Run never returns that
    // without one.
    if (Target())
        _rotateController->SetTargetPoint(Target()->TargetPoint());
}

TaskStatus FindPlayerHeroTask::Run() {
    _allyData->AllyUnit = FindHero();
    return _allyData->AllyUnit ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus TeleportTask::Run() {
    const Ref<Qel::Unit>& ally = _allyData->AllyUnit;
    if (!ally)
        return TaskStatus::Failure;
    if (glm::distance(ally->Position(), Unit().Position()) < TeleportDistance)
        return TaskStatus::Success;

    const glm::vec3 point = PlaceBeside(*ally);
    // FollowTask leaves the destination alone while there is a living target, so a foe left behind
    // could draw the ally away again. The old destination is replaced for the same reason.
    StoreTarget(nullptr);
    Movement().TargetPoint = point;
    Movement().MovementType = MovementType::RandomPoint;
    Movement().StopDistance = 1;
    Unit().Object().SetPosition(point);

    const std::string path = ResourcePath::VFX::GetTemplatePath("SpawnFx");
    // The effect is optional: the unit has already moved, and the task succeeds without it.
    if (const auto* effect = Resolve<IResourceLoaderService>()->LoadResource<SpecialEffect>(path))
        Instantiate(*effect, point, NoRotation, Unit().Model().GetPoint(UnitKeyPoints::Origin));
    return TaskStatus::Success;
}
