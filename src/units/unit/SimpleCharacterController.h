#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class Collider;
class Rigidbody;

// Shapes a unit's capsule, and names the rigid body that moves it. Both default to those of its own
// object.
class SimpleCharacterController final : public Component {
public:
    // The shape reaches the collider only if that is a capsule.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);

    float Mass() const { return _mass; }
    void SetMass(float mass);

    ::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }

    static constexpr auto Fields(auto field) {
        using S = SimpleCharacterController;
        return std::tuple{field("Rigidbody", &S::_rigidbody), field("Collider", &S::_collider)};
    }

private:
    void OnCreate() override;

    Ref<::Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    float _radius = 0;
    float _height = 0;
    glm::vec3 _center{0};
    float _mass = 0;
};
