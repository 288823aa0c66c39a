#include "world/ai/tasks/ActionTasks.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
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
#include "world/ai/AIParameters.h"
#include "world/ai/CrossbowRotateController.h"

namespace {

constexpr float TeleportDistance = 15;
constexpr float SideDistance = 2;

bool IsReady(const ActiveSkill* skill) {
    return skill && skill->CheckUse() == ActiveSkill::UseFeedback::Success;
}

} // namespace

glm::vec3 PlaceBeside(const Qel::Unit& leader) {
    return leader.Position() + leader.Object().Right() * SideDistance;
}

void AttackTargetTask::Init() {
    Record<AttackData>().LastAttackTime = -std::numeric_limits<double>::infinity();
}

TaskStatus AttackTargetTask::Run() {
    ISkillTarget* target = Target();
    if (!target || !Movement().DestinationReached)
        return TaskStatus::Failure;

    auto* attack = Unit().GetSkill<BasicAttack>();
    const auto& parameters = Record<AttackTargetParameters>();
    double& lastAttackTime = Record<AttackData>().LastAttackTime;
    const glm::vec3 targetPosition = target->Transform().Position();
    if (!IsReady(attack) || Time::Now() - lastAttackTime < parameters.AttackCD ||
        glm::distance(Unit().Position(), targetPosition) - target->Radius() > parameters.AttackMinDistance)
        return TaskStatus::Failure;

    if (MovementController())
        MovementController()->FaceImmediate(targetPosition);
    attack->Use(target);
    lastAttackTime = Time::Now();
    return TaskStatus::Success;
}

TaskStatus ZoneAttackTask::Run() {
    auto* burst = Unit().GetSkill<IceTowerAttack>();
    double& lastAttackTime = Record<AttackData>().LastAttackTime;
    if (!IsReady(burst) || Time::Now() - lastAttackTime < Record<AttackZoneParameters>().Cooldown)
        return TaskStatus::Failure;
    burst->Use(nullptr);
    lastAttackTime = Time::Now();
    return TaskStatus::Running;
}

TaskStatus WorkTask::Run() {
    const BlackboardMovementData& movement = Movement();
    const bool isAtWork = movement.TargetPoint && movement.DestinationReached &&
                          movement.MovementType == MovementType::ConcretePoint;
    auto* work = Unit().GetSkill<WorkSkill>();
    const Ref<SceneObject>& point = Record<PointDestinationParameters>().Point;
    if (!isAtWork || !work || !point || Time::Now() - _lastWorkTime < _randomCd)
        return TaskStatus::Failure;

    StartPause();
    if (MovementController())
        MovementController()->FaceImmediate(point->Position());
    work->Use(nullptr);
    return TaskStatus::Success;
}

void WorkTask::StartPause() {
    const glm::vec2 range = Record<WorkParameters>().WorkRandomCD;
    _randomCd = Random::Range(range.x, range.y);
    _lastWorkTime = Time::Now();
}

void CrossbowLookAtTargetTask::Init() {
    _rotateController = Unit().Object().GetComponentInChildren<CrossbowRotateController>();
    SetIsUpdated(true);
}

TaskStatus CrossbowLookAtTargetTask::Run() {
    return Target() && _rotateController ? TaskStatus::Running : TaskStatus::Failure;
}

void CrossbowLookAtTargetTask::Update() {
    if (Target())
        _rotateController->SetTargetPoint(Target()->TargetPoint());
}

TaskStatus FindPlayerHeroTask::Run() {
    const auto heroProvider = Resolve<IHeroProvider>();
    Ref<Qel::Unit>& ally = Record<FindAllyData>().AllyUnit;
    ally = heroProvider ? heroProvider->Hero() : nullptr;
    return ally ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus TeleportTask::Run() {
    const Ref<Qel::Unit>& ally = Record<FindAllyData>().AllyUnit;
    if (!ally)
        return TaskStatus::Failure;
    if (glm::distance(ally->Position(), Unit().Position()) < TeleportDistance)
        return TaskStatus::Success;

    const glm::vec3 point = PlaceBeside(*ally);
    Record<TargetData>().Target = nullptr;
    Movement().TargetPoint = point;
    Movement().MovementType = MovementType::RandomPoint;
    Movement().StopDistance = 1;
    Unit().Object().SetPosition(point);

    const std::string path = ResourcePath::VFX::GetTemplatePath("SpawnFx");
    if (const auto* effect = Resolve<IResourceLoaderService>()->LoadResource<SpecialEffect>(path))
        Instantiate(*effect, point, NoRotation, Unit().Model().GetPoint(UnitKeyPoints::Origin));
    return TaskStatus::Success;
}
