/*
 * Declares the controllers that give a unit its behaviour tree and the tuning its tasks read.
 * Fields hands generic code a list of names and member pointers, while BuildBlackboard and
 * BuildBehaviourTree supply the data and the tree. Tasks look up a parameter set on the blackboard
 * by its C++ type, so a tree's tasks and its controller's parameter types have to match.
 * Controllers that differ only in their tree derive from one that holds the parameters.
 */
#pragma once

#include "world/ai/AIParameters.h"
#include "world/ai/UnitAIController.h"

// One controller for each kind of behaviour. The trees themselves are in AIControllers.cpp.

// The parameters of those who wander, and run at an enemy to fight it.
class PursuingAIController : public UnitAIController {
public:
    // Calls the visitor with a name and a member pointer for each parameter set and appends the
    // results to those of the base, in one flat tuple. A new set has to be listed here as well as
    // declared, or code that goes by Fields will not see it.
    static constexpr auto Fields(auto field) {
        using S = PursuingAIController;
        return std::tuple_cat(
            UnitAIController::Fields(field),
            std::tuple{field("_RandomPointDestinationParameters", &S::_randomPointDestinationParameters),
                       field("_FindTargetParameters", &S::_findTargetParameters),
                       field("_PursueTargetParameters", &S::_pursueTargetParameters),
                       field("_AttackTargetParameters", &S::_attackTargetParameters)});
    }

private:
    // AllyAiController and WolfAIController override only the tree, so a change to this blackboard
    // reaches both. Being private does not stop the base from calling it through the virtual.
    Blackboard BuildBlackboard() override;

    // With ReleaseAreaCenter set, RandomPointDestinationTask destroys the AreaCenter when it is
    // disposed, so two units must not share such a centre.
    RandomPointDestinationParameters _randomPointDestinationParameters;
    FindTargetParameters _findTargetParameters;
    PursueTargetParameters _pursueTargetParameters;
    AttackTargetParameters _attackTargetParameters;
};

// Follows the hero, and fights whatever threatens him.
class AllyAiController : public PursuingAIController {
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
};

// Wanders, and shoots at enemies from a comfortable distance.
class ArcherAIController : public UnitAIController {
public:
    static constexpr auto Fields(auto field) {
        using S = ArcherAIController;
        return std::tuple_cat(
            UnitAIController::Fields(field),
            std::tuple{field("_RandomPointDestinationParameters", &S::_randomPointDestinationParameters),
                       field("_FindTargetParameters", &S::_findTargetParameters),
                       field("_KeepTargetOnDistanceParameters", &S::_keepTargetOnDistanceParameters),
                       field("_AttackTargetParameters", &S::_attackTargetParameters)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    Blackboard BuildBlackboard() override;

    RandomPointDestinationParameters _randomPointDestinationParameters;
    FindTargetParameters _findTargetParameters;
    KeepTargetOnDistanceParameters _keepTargetOnDistanceParameters;
    // The reach has to fit the ring. KeepTargetOnDistanceTask is content anywhere in it, so with a
    // ring of 6 to 10, an AttackMinDistance of 8 and a target of radius 1, an archer at 9.5 stays
    // put but cannot shoot: 9.5 - 1 is more than 8.
    AttackTargetParameters _attackTargetParameters;
};

// Wanders, and runs at enemies. It serves all wild melee creatures.
class WolfAIController : public PursuingAIController {
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
};

// A villager, who works at one spot unless he has to defend himself.
class CampCharacterAIController : public UnitAIController {
public:
    static constexpr auto Fields(auto field) {
        using S = CampCharacterAIController;
        return std::tuple_cat(
            UnitAIController::Fields(field),
            std::tuple{field("_PointDestinationParameters", &S::_pointDestinationParameters),
                       field("_FindTargetParameters", &S::_findTargetParameters),
                       field("_PursueTargetParameters", &S::_pursueTargetParameters),
                       field("_AttackTargetParameters", &S::_attackTargetParameters),
                       field("_WorkParameters", &S::_workParameters)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    Blackboard BuildBlackboard() override;

    // Read by two tasks: PointDestinationTask walks to its Point, and WorkTask turns to face it.
    // Both fail while Point is empty.
    PointDestinationParameters _pointDestinationParameters;
    FindTargetParameters _findTargetParameters;
    PursueTargetParameters _pursueTargetParameters;
    AttackTargetParameters _attackTargetParameters;
    WorkParameters _workParameters;
};

// Wanders, and runs from enemies.
class ChickenAIController : public UnitAIController {
public:
    static constexpr auto Fields(auto field) {
        using S = ChickenAIController;
        return std::tuple_cat(
            UnitAIController::Fields(field),
            std::tuple{field("_RandomPointDestinationParameters", &S::_randomPointDestinationParameters),
                       field("_FindTargetParameters", &S::_findTargetParameters),
                       field("_RetreatParameters", &S::_retreatParameters)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    Blackboard BuildBlackboard() override;

    RandomPointDestinationParameters _randomPointDestinationParameters;
    FindTargetParameters _findTargetParameters;
    // RetreatDist counts from where the unit stands now, not from the target, so the refuge moves
    // ahead of it at every tick.
    RetreatFromTargetParameters _retreatParameters;
};

// A tower that aims and shoots.
class CrossbowAIController : public UnitAIController {
public:
    static constexpr auto Fields(auto field) {
        using S = CrossbowAIController;
        return std::tuple_cat(UnitAIController::Fields(field),
                              std::tuple{field("_FindTargetParameters", &S::_findTargetParameters),
                                         field("_AttackTargetParameters", &S::_attackTargetParameters)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    // AttackTargetTask strikes only while DestinationReached is true. MoveToTargetPointTask sets
    // that in its Init, so a tree without that task needs the flag to start out true.
    Blackboard BuildBlackboard() override;

    FindTargetParameters _findTargetParameters;
    AttackTargetParameters _attackTargetParameters;
};

// A tower that chills all round it.
class IceTowerAIController : public UnitAIController {
public:
    static constexpr auto Fields(auto field) {
        using S = IceTowerAIController;
        // With a single element, std::tuple{x} copies x instead of wrapping it when x is itself a
        // tuple, so the visitor must return some other type here.
        return std::tuple_cat(UnitAIController::Fields(field),
                              std::tuple{field("_attackZoneParams", &S::_attackZoneParams)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    Blackboard BuildBlackboard() override;

    // Its Cooldown comes on top of the skill's own CheckUse: ZoneAttackTask bursts only when both
    // allow it.
    AttackZoneParameters _attackZoneParams;
};

// The base of the night's mobs, whose one target is the Holy Tree. It has no behaviour itself.
class TD_AIController : public UnitAIController {
public:
    // The wave fills in its path.
    ::PathPointsDestinationParameters PathPointsDestinationParameters;

    static constexpr auto Fields(auto field) {
        using S = TD_AIController;
        return std::tuple_cat(
            UnitAIController::Fields(field),
            std::tuple{field("PathPointsDestinationParameters", &S::PathPointsDestinationParameters),
                       field("_AttackTargetParameters", &S::_attackTargetParameters),
                       field("_PursueTargetParameters", &S::_pursueTargetParameters)});
    }

private:
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
    // The path record holds progress as well as settings: PathPointsDestinationTask writes
    // CurrnetPointIndex and PathPassed into it, and a record whose PathPassed is already true
    // makes that task fail.
    Blackboard BuildBlackboard() override;

    AttackTargetParameters _attackTargetParameters;
    PursueTargetParameters _pursueTargetParameters;
};

// Walks its path to the end, then hacks at the tree.
class TD_MeleeAIController : public TD_AIController {
    std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() override;
};
