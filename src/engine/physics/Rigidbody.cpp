/*
 * Turns velocities, forces and requested moves into motion, in three parts around the solver.
 * Accelerate applies gravity and drag, Launch hands the velocity to the hull's proxy, and Land
 * reads back what the contacts left of it. A body without a hull skips the solver and is moved
 * directly in Accelerate. Changes to mass, kinematic state or enabling go through ChooseHull,
 * which also has the proxies' traits filled in again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace {

// Keeps AddImpulse from dividing by zero when the mass is set to 0.
constexpr float LeastMass = 1e-4f;
constexpr float LooseFriction = 0.6f;
// Metres a second below which drag brings a body to a full stop.
constexpr float LeastSpeed = 1e-3f;

} // namespace

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    ChooseHull();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    _velocity = {0, 0, 0};
    ChooseHull();
}

void Rigidbody::SetGravity(bool hasGravity) {
    _hasGravity = hasGravity;
    _isDisturbed = true;
}

glm::vec3 Rigidbody::Position() const {
    return Object().Position();
}

void Rigidbody::MovePosition(glm::vec3 position) {
    // Kept as an offset from the present position, so a second call before the step replaces the
    // first and does not add to it.
    _drive = position - Position();
    _isDisturbed |= _drive != glm::vec3(0);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (_isKinematic)
        return;
    _velocity = velocity;
    _isDisturbed = true;
}

void Rigidbody::AddForce(glm::vec3 force) {
    // With a step of 0.02 seconds, 10 newtons on 2 kilograms add 0.1 metres a second.
    AddImpulse(force * Time::FixedDeltaTime);
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
    SetVelocity(_velocity + impulse / EffectiveMass());
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
    ChooseHull();
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
    ChooseHull();
}

void Rigidbody::ChooseHull() {
    _hull = nullptr;
    const bool isDynamic = IsActiveAndEnabled() && !_isKinematic;
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) {
        collider->MarkChanged();
        // Children's colliders are marked as changed above but can't be the hull, which has to be
        // on the body's own object.
        if (isDynamic && !_hull && &collider->Object() == &Object() && collider->IsActiveAndEnabled() &&
            !collider->IsTrigger())
            _hull = collider;
    }
}

void Rigidbody::FillIn(const Collider& collider, ProxyTraits& traits) const {
    traits.Body = this;
    // Other colliders learn which body they belong to, but keep the default mass and locks.
    if (&collider != _hull)
        return;
    traits.Mass = EffectiveMass();
    traits.LocksRotation = _locksRotation;
    traits.LocksHeight = _locksHeight;
}

float Rigidbody::EffectiveMass() const {
    return std::max(_mass, LeastMass);
}

void Rigidbody::Accelerate(glm::vec3 gravity) {
    if (SqrMagnitude(_velocity) < LeastSpeed * LeastSpeed)
        _velocity = {0, 0, 0};
    if (_hasGravity && !_isKinematic)
        _velocity += gravity * Time::FixedDeltaTime;
    // Dividing never reverses the velocity, however large the drag: at 10 metres a second, drag 5
    // and a step of 0.02 give 10 / 1.1, about 9.09.
    _velocity /= 1 + _drag * Time::FixedDeltaTime;
    if (_locksHeight)
        _velocity.y = 0;

    // With no hull there is nothing to solve: the body simply goes its way.
    const glm::vec3 motion = _velocity * Time::FixedDeltaTime + _drive.value_or(glm::vec3(0));
    if (!_hull && motion != glm::vec3(0))
        Object().SetPosition(Position() + motion);
}

void Rigidbody::Launch() const {
    if (!_hull)
        return;
    CollisionProxy& proxy = *_hull->_proxy;
    if (_isDisturbed)
        proxy.activate();
    if (!proxy.isActive())
        return;

    // The drive becomes the speed that covers it in one step: 0.1 metres in 0.02 seconds is 5
    // metres a second.
    proxy.setLinearVelocity(ToBullet(_velocity + _drive.value_or(glm::vec3(0)) / Time::FixedDeltaTime));
    proxy.setFriction(_drive ? 0 : LooseFriction);
}

void Rigidbody::Land() {
    // Cleared even without a hull, as Accelerate has then already made the move.
    const std::optional<glm::vec3> drive = std::exchange(_drive, std::nullopt);
    _isDisturbed = false;
    if (!_hull)
        return;

    const CollisionProxy& proxy = *_hull->_proxy;
    const glm::vec3 solved = FromBullet(proxy.getLinearVelocity());
    if (proxy.isActive())
        _hull->FollowProxy();

    // Contacts may take away from a driven body's own velocity, but not add to it. Otherwise a walker
    // would rebound from every wall by the speed of its walk.
    const glm::vec3 none(0);
    // Driven at 5 into a wall with no velocity of its own, a body is solved to 0; 0 - 5 is clamped
    // between 0 and 0, so nothing is left. A fall of -3 stopped by the floor likewise becomes 0.
    _velocity = drive ? glm::clamp(solved - *drive / Time::FixedDeltaTime, glm::min(_velocity, none),
                                   glm::max(_velocity, none))
                      : solved;
}
