#pragma once

// The one header that includes Bullet. It is internal to engine/physics.

#include "engine/physics/PhysicsShape.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class BulletWorld;
class Collider;
class Rigidbody;

inline btVector3 ToBullet(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline glm::vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// All that makes a collider's stand-in what it is, other than its place. When any of it changes, the
// stand-in is made anew.
struct ProxyTraits {
    Collider* Owner = nullptr;
    // Colliders of one body do not touch each other.
    const Rigidbody* Body = nullptr;
    // Rises with each new collider, and decides the order of every answer.
    uint64_t Serial = 0;
    int Layer = 0;
    bool IsTrigger = false;

    // Above 0 for a shape that the simulation moves.
    float Mass = 0;
    bool LocksRotation = false;
    bool LocksHeight = false;

    bool operator==(const ProxyTraits&) const = default;
};

// A collider as Bullet sees it. It is in the world for as long as it exists.
class CollisionProxy : public btRigidBody {
public:
    CollisionProxy(BulletWorld& world, const ProxyTraits& traits, const PhysicsShape& shape);
    ~CollisionProxy() override;

    const ProxyTraits& Traits() const { return _traits; }
    const PhysicsShape& Shape() const { return _shape; }
    bool IsSimulated() const { return _traits.Mass > 0; }

    // Whether `shape` is this one's, apart from its place.
    bool HasFormOf(const PhysicsShape& shape) const;
    // Goes to the shape's place at once, passing through whatever is on the way.
    void Place(const PhysicsShape& shape);
    // Brings Shape() up to date after a step.
    void FollowSimulation();

    bool Overlaps(const CollisionProxy& other) const;

private:
    void WakeNeighbours() const;

    BulletWorld& _world;
    ProxyTraits _traits;
    PhysicsShape _shape;
    std::unique_ptr<btConvexShape> _form;
};

// The broad phase and the contact solver. Gravity, drag and forces are the bodies' own business.
class BulletWorld {
public:
    // Bit j of entry i is set when solid colliders on layers i and j touch.
    using LayerTable = std::array<uint32_t, 32>;

    struct Hit {
        const CollisionProxy* Proxy = nullptr;
        glm::vec3 Point{0};
        glm::vec3 Normal{0};
    };

    explicit BulletWorld(const LayerTable& touches);

    void Step(float seconds);

    // The first solid collider that a line enters.
    std::optional<Hit> Cast(glm::vec3 from, glm::vec3 to, uint32_t layers) const;

    // Calls `visit(proxy)`, in no particular order, for everything on the layers that may reach into
    // the shape's bounds.
    template <typename Visit>
    void ForEachNear(const PhysicsShape& shape, uint32_t layers, Visit visit) {
        struct Visitor : btBroadphaseAabbCallback {
            Visitor(uint32_t layers, Visit& visit) : Layers(layers), Call(visit) {}

            bool process(const btBroadphaseProxy* entry) override {
                if (static_cast<uint32_t>(entry->m_collisionFilterGroup) & Layers)
                    Call(ProxyOf(*entry));
                return true;
            }

            uint32_t Layers;
            Visit& Call;
        } visitor(layers, visit);

        const glm::vec3 half = shape.HalfBounds();
        _broadPhase.aabbTest(ToBullet(shape.Centre - half), ToBullet(shape.Centre + half), visitor);
    }

private:
    friend class CollisionProxy;

    // Keeps from the narrow phase every pair that could not move each other.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    static CollisionProxy& ProxyOf(const btBroadphaseProxy& entry) {
        return *static_cast<CollisionProxy*>(static_cast<btCollisionObject*>(entry.m_clientObject));
    }

    LayerTable _touches;
    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadPhase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadPhase, &_solver, &_configuration};
};
