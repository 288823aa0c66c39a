/*
 * Plain records of settings for the AI tasks, with defaults that stand until something overwrites
 * them. Each has a static Fields, which hands the caller's `field` the name and member pointer of
 * every setting and packs the answers into a tuple, so that generic code can go through the
 * settings without knowing the struct. A new setting therefore needs both a member and an entry in
 * Fields. The common base lets a controller put records of different types on one blackboard.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "world/ai/tree/Blackboard.h"

// The tuning of the AI tasks. A controller holds these as fields and shares them on its blackboard.
// Distances are metres, times seconds, and a pair is (least, greatest).

struct AttackTargetParameters : IBlackboardData {
    float AttackCD = 1;
    // The reach, to the target's surface.
    float AttackMinDistance = 2;

    // `field` can be any callable that takes a name and a member pointer, and what it returns
    // decides the tuple's element types. The pointers belong to no particular object, so the
    // caller applies them to whichever record it is reading or filling.
    static constexpr auto Fields(auto field) {
        using S = AttackTargetParameters;
        return std::tuple{field("AttackCD", &S::AttackCD), field("AttackMinDistance", &S::AttackMinDistance)};
    }
};

// Holds no reach, unlike AttackTargetParameters.
struct AttackZoneParameters : IBlackboardData {
    float Cooldown = 1;

    static constexpr auto Fields(auto field) {
        using S = AttackZoneParameters;
        // One entry still makes a tuple, so a caller can treat it like the longer ones. This holds
        // as long as `field` does not itself return a tuple, which would be taken over as it is
        // instead of being wrapped.
        return std::tuple{field("Cooldown", &S::Cooldown)};
    }
};

struct FindTargetParameters : IBlackboardData {
    float Radius = 0;
    // Between searches, without a target and with one.
    float FindTargetPeriod = 0;
    float RefreshTargetPeriod = 0;
    // How long a target is kept that has left the radius.
    float TryFindMissedTargetTime = 0;
    float DistanceWeight = 1;
    // By default a tenth of the distance's weight: 0.1 against 1.
    float AttitudeWeight = 0.1f;
    bool AggroIfTakeDamage = true;

    static constexpr auto Fields(auto field) {
        using S = FindTargetParameters;
        return std::tuple{field("Radius", &S::Radius),
                          field("FindTargetPeriod", &S::FindTargetPeriod),
                          field("RefreshTargetPeriod", &S::RefreshTargetPeriod),
                          field("TryFindMissedTargetTime", &S::TryFindMissedTargetTime),
                          field("DistanceWeight", &S::DistanceWeight),
                          field("AttitudeWeight", &S::AttitudeWeight),
                          field("AggroIfTakeDamage", &S::AggroIfTakeDamage)};
    }
};

struct KeepTargetOnDistanceParameters : IBlackboardData {
    float ComfortRadiusMin = 0;
    float ComfortRadiusMax = 0;
    float StopDistance = 0;

    static constexpr auto Fields(auto field) {
        using S = KeepTargetOnDistanceParameters;
        return std::tuple{field("ComfortRadiusMin", &S::ComfortRadiusMin),
                          field("ComfortRadiusMax", &S::ComfortRadiusMax),
                          field("StopDistance", &S::StopDistance)};
    }
};

// Settings and progress share this record, so it serves one unit: two walkers on the same record
// would advance the same index.
struct PathPointsDestinationParameters : IBlackboardData {
    std::vector<Ref<SceneObject>> PathPoints;
    // From the last point, and from the others.
    float StopDistance = 0;
    float PathPointReachDistance = 0;
    bool Loop = false;
    bool Walk = false;
    // The unit's progress.
    size_t CurrnetPointIndex = 0;
    bool PathPassed = false;

    // CurrnetPointIndex and PathPassed are left out on purpose of the tuple: they change as the
    // unit walks and start at 0 and false, so they are not settings to be filled in.
    static constexpr auto Fields(auto field) {
        using S = PathPointsDestinationParameters;
        return std::tuple{field("PathPoints", &S::PathPoints), field("StopDistance", &S::StopDistance),
                          field("PathPointReachDistance", &S::PathPointReachDistance),
                          field("Loop", &S::Loop), field("Walk", &S::Walk)};
    }
};

// A single place needs no index and no loop flag, so this record, unlike the one for paths, keeps
// no progress.
struct PointDestinationParameters : IBlackboardData {
    Ref<SceneObject> Point;
    float StopDistance = 0;
    bool Walk = false;

    static constexpr auto Fields(auto field) {
        using S = PointDestinationParameters;
        return std::tuple{field("Point", &S::Point), field("StopDistance", &S::StopDistance),
                          field("Walk", &S::Walk)};
    }
};

struct PursueTargetParameters : IBlackboardData {
    float StopDistance = 0;
    // How far short of the target the unit aims.
    float MovementPointOffset = 0;

    static constexpr auto Fields(auto field) {
        using S = PursueTargetParameters;
        return std::tuple{field("StopDistance", &S::StopDistance),
                          field("MovementPointOffset", &S::MovementPointOffset)};
    }
};

struct RandomPointDestinationParameters : IBlackboardData {
    float AreaRadius = 0;
    Ref<SceneObject> AreaCenter;
    // Leaves the centre where the unit started, rather than carrying it along.
    bool ReleaseAreaCenter = false;
    // x is the least and y the greatest. The single 0 fills both, so the default range has no
    // width.
    glm::vec2 RandomWaitTime{0};
    float WaitAtPointChance = 0;
    float StopDistance = 0;
    // Walking is the default here, while the records for a path and for a single point default to
    // false.
    bool Walk = true;

    static constexpr auto Fields(auto field) {
        using S = RandomPointDestinationParameters;
        return std::tuple{field("AreaRadius", &S::AreaRadius),
                          field("AreaCenter", &S::AreaCenter),
                          field("ReleaseAreaCenter", &S::ReleaseAreaCenter),
                          field("RandomWaitTime", &S::RandomWaitTime),
                          field("WaitAtPointChance", &S::WaitAtPointChance),
                          field("StopDistance", &S::StopDistance),
                          field("Walk", &S::Walk)};
    }
};

struct RetreatFromTargetParameters : IBlackboardData {
    float RetreatDist = 0;

    static constexpr auto Fields(auto field) {
        using S = RetreatFromTargetParameters;
        return std::tuple{field("RetreatDist", &S::RetreatDist)};
    }
};

struct WorkParameters : IBlackboardData {
    // Least in x, greatest in y, both 0 by default, as with RandomWaitTime.
    glm::vec2 WorkRandomCD{0};

    static constexpr auto Fields(auto field) {
        using S = WorkParameters;
        return std::tuple{field("WorkRandomCD", &S::WorkRandomCD)};
    }
};
