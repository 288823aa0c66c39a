/*
 * Gives each kind of unit its behaviour tree and the records that the tree's tasks work from. A
 * tree is written as one nested type, which TreeOf turns into nodes at run time, each parent
 * before its children and the children in written order. Most trees set fighting beside walking
 * under one Parallel, and the two sides meet on the blackboard, where the target and the
 * destination are kept. So a task added to a tree may need its parameters added to the matching
 * BuildBlackboard.
 */
#include "world/ai/controllers/AIControllers.h"

#include "core/di/ContainerHolder.h"
#include "world/ai/tasks/ActionTasks.h"
#include "world/ai/tasks/DestinationTasks.h"
#include "world/ai/tasks/FindTargetTask.h"
#include "world/ai/tasks/MoveToTargetPointTask.h"
#include "world/ai/tree/CompositeTasks.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"

namespace {

using Tree = BehaviourTree::BehaviourTree;

// Lets a tree be written as it is drawn: a composite node, and its children in order.
template <typename Composite, typename... Children>
struct Branch {};

template <typename... Children>
using Parallel = Branch<BehaviourTree::ParallelTask, Children...>;
template <typename... Children>
using Selector = Branch<BehaviourTree::SelectorTask, Children...>;
template <typename... Children>
using Sequence = Branch<BehaviourTree::SequenceTask, Children...>;

using Fight = Sequence<FindTargetTask, AttackTargetTask>;
// The chooser of the destination and the task that moves there are siblings, and pass the point
// through BlackboardMovementData.
template <typename Destination>
using Walk = Parallel<Destination, MoveToTargetPointTask>;

// The second parameter is an empty tag that only carries a type. For a Branch the overload below
// is the more specialised and wins; any other type is a leaf. This one must be declared first, or
// the calls in the other's body would not find it for leaf tasks.
template <typename Leaf>
void Grow(BehaviourTree::Task& parent, std::type_identity<Leaf>) {
    parent.AddChild<Leaf>();
}

// Adds the composite, then grows its children under the new node, not under `parent`. Fight, for
// example, becomes a SequenceTask holding FindTargetTask and then AttackTargetTask. The comma fold
// runs from left to right, which keeps the written order.
template <typename Composite, typename... Children>
void Grow(BehaviourTree::Task& parent, std::type_identity<Branch<Composite, Children...>>) {
    BehaviourTree::Task& node = parent.AddChild<Composite>();
    (Grow(node, std::type_identity<Children>()), ...);
}

template <typename Root>
std::unique_ptr<Tree> TreeOf() {
    auto tree = std::make_unique<Tree>();
    // The tree object is itself the parent of the root node, so the wolf's outer Parallel becomes
    // its one direct child.
    Grow(*tree, std::type_identity<Root>());
    return tree;
}

// Takes pointers because an initializer list cannot hold references, and the records differ in
// type. Each is dereferenced at once, so none may be null; the callers pass the addresses of their
// own fields.
Blackboard BlackboardOf(std::initializer_list<IBlackboardData*> records) {
    Blackboard blackboard;
    for (IBlackboardData* record : records)
        blackboard.Set(*record);
    return blackboard;
}

} // namespace

// Fits a tree that searches, attacks, pursues and wanders, as the wolf's does.
Blackboard PursuingAIController::BuildBlackboard() {
    return BlackboardOf({&_randomPointDestinationParameters, &_findTargetParameters, &_pursueTargetParameters,
                         &_attackTargetParameters});
}

// The Selector lists pursuit first, then following, then wandering, so the order of its arguments
// is the order of preference.
std::unique_ptr<Tree> AllyAiController::BuildBehaviourTree() {
    return TreeOf<
        Parallel<FindPlayerHeroTask, TeleportTask, Fight,
                 Walk<Selector<PursueTargetTask, Parallel<FollowTask>, RandomPointDestinationTask>>>>();
}

std::unique_ptr<Tree> ArcherAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<Fight, Walk<Selector<KeepTargetOnDistanceTask, RandomPointDestinationTask>>>>();
}

// Has the record for keeping a distance where the pursuing controllers have the one for pursuit,
// to match the tree above.
Blackboard ArcherAIController::BuildBlackboard() {
    return BlackboardOf({&_randomPointDestinationParameters, &_findTargetParameters,
                         &_keepTargetOnDistanceParameters, &_attackTargetParameters});
}

std::unique_ptr<Tree> WolfAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<Fight, Walk<Selector<PursueTargetTask, RandomPointDestinationTask>>>>();
}

// Both halves name the hostile choice first: fighting before work, and pursuit before the walk to
// the unit's own point.
std::unique_ptr<Tree> CampCharacterAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<Selector<Fight, Sequence<WorkTask>>,
                           Walk<Selector<PursueTargetTask, PointDestinationTask>>>>();
}

Blackboard CampCharacterAIController::BuildBlackboard() {
    return BlackboardOf({&_pointDestinationParameters, &_findTargetParameters, &_pursueTargetParameters,
                         &_attackTargetParameters, &_workParameters});
}

// There is no AttackTargetTask, so the target found here serves the retreat. RetreatFromTargetTask
// stands beside the wandering Selector, not as a choice within it.
std::unique_ptr<Tree> ChickenAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<FindTargetTask, Parallel<Selector<RandomPointDestinationTask>,
                                                    RetreatFromTargetTask, MoveToTargetPointTask>>>();
}

Blackboard ChickenAIController::BuildBlackboard() {
    return BlackboardOf({&_randomPointDestinationParameters, &_findTargetParameters, &_retreatParameters});
}

// Has no movement task; the weapon is turned by a task that runs beside the fight.
std::unique_ptr<Tree> CrossbowAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<Fight, CrossbowLookAtTargetTask>>();
}

Blackboard CrossbowAIController::BuildBlackboard() {
    Blackboard blackboard = BlackboardOf({&_findTargetParameters, &_attackTargetParameters});
    // A tower never moves, and only those who have arrived may attack.
    blackboard.Get<BlackboardMovementData>().DestinationReached = true;
    return blackboard;
}

// The single task needs no search for a target, so the blackboard below carries just the zone's
// settings.
std::unique_ptr<Tree> IceTowerAIController::BuildBehaviourTree() {
    return TreeOf<Parallel<ZoneAttackTask>>();
}

Blackboard IceTowerAIController::BuildBlackboard() {
    return BlackboardOf({&_attackZoneParams});
}

// A tree without tasks: with this one a unit does nothing, though its blackboard is still filled.
std::unique_ptr<Tree> TD_AIController::BuildBehaviourTree() {
    return std::make_unique<BehaviourTree::BehaviourTree>();
}

Blackboard TD_AIController::BuildBlackboard() {
    // PathPointsDestinationParameters is here the controller's field, which bears the same name as
    // its type.
    Blackboard blackboard =
        BlackboardOf({&PathPointsDestinationParameters, &_attackTargetParameters, &_pursueTargetParameters});
    // The target is set before the tree first runs, in place of a search. If no container is
    // resolved, TargetData is left untouched.
    if (const auto camp = Resolve<TowerDefenseContainer>())
        blackboard.Get<TargetData>().Target = camp->HolyTree();
    return blackboard;
}

// Walking the path is listed before pursuit. AttackTargetTask stands without FindTargetTask,
// unlike in Fight, so it depends on a target already on the blackboard, such as the holy tree that
// TD_AIController puts there.
std::unique_ptr<Tree> TD_MeleeAIController::BuildBehaviourTree() {
    return TreeOf<
        Parallel<Walk<Selector<PathPointsDestinationTask, PursueTargetTask>>, Parallel<AttackTargetTask>>>();
}
