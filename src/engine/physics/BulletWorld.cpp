#include "engine/physics/BulletWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

// Bullet multiplies the frictions of two shapes, so what never moves leaves it to the other.
constexpr float StaticFriction = 1;
// Metres a second below which a body is at rest, and soon left out of the simulation.
constexpr float RestingSpeed = 0.05f;

btTransform PlaceOf(const PhysicsShape& shape) {
    const glm::quat& rotation = shape.Rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(shape.Centre));
}

std::unique_ptr<btConvexShape> FormOf(const PhysicsShape& shape) {
    if (shape.IsSphere())
        return std::make_unique<btSphereShape>(shape.Radius);
    if (shape.IsBox())
        return std::make_unique<btBoxShape>(ToBullet(shape.HalfCore));
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfCore.y);
}

} // namespace

CollisionProxy::CollisionProxy(BulletWorld& world, const ProxyTraits& traits, const PhysicsShape& shape)
    : btRigidBody(traits.Mass, nullptr, nullptr), _world(world), _traits(traits), _shape(shape),
      _form(FormOf(shape)) {
    setCollisionShape(_form.get());
    setCenterOfMassTransform(PlaceOf(shape));
    setFriction(StaticFriction);

    if (IsSimulated()) {
        btVector3 inertia(0, 0, 0);
        if (!traits.LocksRotation)
            _form->calculateLocalInertia(traits.Mass, inertia);
        else
            // It never spins, so the spin that it keeps need not be worked out in every step.
            setFlags(getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        setMassProps(traits.Mass, inertia);
        updateInertiaTensor();
        setLinearFactor({1, traits.LocksHeight ? 0.0f : 1.0f, 1});
        setSleepingThresholds(RestingSpeed, 1);
    }

    const uint32_t touches = traits.IsTrigger ? 0 : world._touches[traits.Layer];
    world._dynamics.addRigidBody(this, static_cast<int>(1u << traits.Layer), static_cast<int>(touches));
    WakeNeighbours();
}

CollisionProxy::~CollisionProxy() {
    WakeNeighbours();
    _world._dynamics.removeRigidBody(this);
}

bool CollisionProxy::HasFormOf(const PhysicsShape& shape) const {
    // A scale that is worked out through turned parents wavers in its last digits.
    constexpr float Tolerance = 1e-4f;
    return glm::distance(shape.HalfCore, _shape.HalfCore) + std::abs(shape.Radius - _shape.Radius) <
           Tolerance;
}

void CollisionProxy::Place(const PhysicsShape& shape) {
    WakeNeighbours();
    _shape = shape;
    setCenterOfMassTransform(PlaceOf(shape));
    _world._dynamics.updateSingleAabb(this);
    activate();
    WakeNeighbours();
}

void CollisionProxy::FollowSimulation() {
    _shape.Centre = FromBullet(getWorldTransform().getOrigin());
    if (!_traits.LocksRotation) {
        const btQuaternion rotation = getOrientation();
        _shape.Rotation = {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
    }
    // Bullet would leave the bounds as they were until its next step.
    _world._dynamics.updateSingleAabb(this);
}

bool CollisionProxy::Overlaps(const CollisionProxy& other) const {
    if (_shape.IsSphere())
        return other._shape.DistanceTo(_shape.Centre) <= _shape.Radius;
    if (other._shape.IsSphere())
        return other.Overlaps(*this);

    // This measures between the shapes without their margins, and fails when those cores intersect.
    btGjkEpaSolver2::sResults gap;
    const bool isApart = btGjkEpaSolver2::Distance(_form.get(), getWorldTransform(), other._form.get(),
                                                   other.getWorldTransform(), {1, 0, 0}, gap);
    return !isApart || gap.distance <= _form->getMargin() + other._form->getMargin();
}

// Bullet lets a moving body wake a resting one, but not a wall that comes, goes or is carried along.
void CollisionProxy::WakeNeighbours() const {
    if (IsSimulated() || _traits.IsTrigger)
        return;
    _world.ForEachNear(_shape, _world._touches[_traits.Layer], [](CollisionProxy& near) { near.activate(); });
}

BulletWorld::BulletWorld(const LayerTable& touches) : _touches(touches) {
    _dynamics.setGravity({0, 0, 0});
    _dynamics.setForceUpdateAllAabbs(false);
    _dynamics.getPairCache()->setOverlapFilterCallback(&_filter);
}

void BulletWorld::Step(float seconds) {
    _dynamics.stepSimulation(seconds, 0);
}

std::optional<BulletWorld::Hit> BulletWorld::Cast(glm::vec3 from, glm::vec3 to, uint32_t layers) const {
    struct NearestSolid : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;

        bool needsCollision(btBroadphaseProxy* entry) const override {
            const CollisionProxy& proxy = ProxyOf(*entry);
            return (entry->m_collisionFilterGroup & m_collisionFilterMask) && !proxy.Traits().IsTrigger &&
                   proxy.Shape().DistanceTo(FromBullet(m_rayFromWorld)) > 0;
        }
    } nearest(ToBullet(from), ToBullet(to));

    if (from == to)
        return std::nullopt;
    nearest.m_collisionFilterMask = static_cast<int>(layers);
    _dynamics.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit())
        return std::nullopt;
    return Hit{.Proxy = static_cast<const CollisionProxy*>(nearest.m_collisionObject),
               .Point = FromBullet(nearest.m_hitPointWorld),
               .Normal = FromBullet(nearest.m_hitNormalWorld)};
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                      btBroadphaseProxy* second) const {
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
        !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
        return false;

    const CollisionProxy& one = ProxyOf(*first);
    const CollisionProxy& other = ProxyOf(*second);
    return (one.IsSimulated() || other.IsSimulated()) && one.Traits().Body != other.Traits().Body;
}
