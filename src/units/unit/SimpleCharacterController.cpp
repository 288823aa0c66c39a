/*
 * Passes a unit's shape and mass on to its physics components. Each setter also stores the number,
 * so the getters answer even when the collider is no capsule and takes no shape.
 */
#include "units/unit/SimpleCharacterController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

void SimpleCharacterController::OnCreate() {
    // A component assigned through the fields wins; only an empty reference is looked up.
    if (!_rigidbody)
        _rigidbody = Object().GetComponent<::Rigidbody>();
    if (!_collider)
        _collider = Object().GetComponent<Collider>();
}

void SimpleCharacterController::SetRadius(float radius) {
    _radius = radius;
    if (const auto capsule = _collider.As<CapsuleCollider>())
        capsule->SetRadius(radius);
}

void SimpleCharacterController::SetHeight(float height) {
    _height = height;
    if (const auto capsule = _collider.As<CapsuleCollider>())
        capsule->SetHeight(height);
}

void SimpleCharacterController::SetCenter(glm::vec3 center) {
    _center = center;
    if (const auto capsule = _collider.As<CapsuleCollider>())
        capsule->SetCentre(center);
}

void SimpleCharacterController::SetMass(float mass) {
    _mass = mass;
    // Unlike the shape setters, this one needs its component to be present.
    _rigidbody->SetMass(mass);
}
