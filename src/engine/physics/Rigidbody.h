#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <optional>

class Collider;
struct ProxyTraits;

// Lets physics move its object. The first enabled solid collider on that object is the body's hull,
// which is what gets stopped and pushed; its other colliders, and its children's, are carried along.
// A kinematic body goes only where it is told to, and nothing stops it.
class Rigidbody : public Component {
public:
    // In kilograms.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // How fast the body loses its velocity: it coasts for velocity / drag metres.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool HasGravity() const { return _hasGravity; }
    void SetGravity(bool hasGravity);

    glm::vec3 Position() const;
    // Travels there during the next step, sliding along whatever is in the way. That adds to the
    // body's velocity for the one step, and leaves none behind.
    void MovePosition(glm::vec3 position);

    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity);
    // In newtons, acting for the length of the next step.
    void AddForce(glm::vec3 force);
    // In newton-seconds, acting at once.
    void AddImpulse(glm::vec3 impulse);

    static constexpr auto Fields(auto field) {
        using S = Rigidbody;
        return std::tuple{field("Mass", &S::_mass),
                          field("Drag", &S::_drag),
                          field("IsKinematic", &S::_isKinematic),
                          field("HasGravity", &S::_hasGravity),
                          field("LocksRotation", &S::_locksRotation),
                          field("LocksHeight", &S::_locksHeight)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    // Picks the hull again, and has all the body's colliders looked at anew.
    void ChooseHull();
    void FillIn(const Collider& collider, ProxyTraits& traits) const;
    float EffectiveMass() const;

    // The three parts of a step: before the colliders are refreshed, before the contacts are solved,
    // and after.
    void Accelerate(glm::vec3 gravity);
    void Launch() const;
    void Land();

    float _mass = 1;
    float _drag = 0;
    bool _isKinematic = false;
    bool _hasGravity = true;
    bool _locksRotation = false;
    // Keeps the body at its height, so that it can neither fall nor climb on others.
    bool _locksHeight = false;

    // Null for a kinematic body, and for one that has no solid collider.
    Collider* _hull = nullptr;
    glm::vec3 _velocity{0};
    // The motion asked for by MovePosition.
    std::optional<glm::vec3> _drive;
    // Whether it has been pushed or driven since the last step, which wakes a resting body.
    bool _isDisturbed = false;
};
