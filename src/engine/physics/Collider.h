#pragma once

#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

class Collider;
class CollisionProxy;

// Implemented by a component on a trigger's object, or on the object of the body that carries it.
// The calls come after the moves of a fixed step, and may destroy or switch off anything.
class ITriggerListener {
public:
    // Comes again when the trigger is switched back on over a collider that is still inside.
    virtual void OnTriggerEnter(Collider& other) = 0;
    // The other has left or been switched off. There is no call for one that is gone altogether, nor
    // when the trigger itself is switched off.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

// Gives its object a shape in the physical world for as long as it is enabled. A solid collider stops
// bodies; a trigger stops nothing, and reports the solid colliders that come into it. Either follows
// its object, with or without a Rigidbody.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // This and the sizes of the subclasses are in the object's own space.
    glm::vec3 Centre() const { return _centre; }
    void SetCentre(glm::vec3 centre);

    PhysicsShape WorldShape() const;

    static constexpr auto Fields(auto field) {
        using S = Collider;
        return std::tuple{field("Centre", &S::_centre), field("IsTrigger", &S::_isTrigger),
                          field("Senses", &S::_senses)};
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual PhysicsShape LocalShape() const = 0;
    // Has the world look at this collider again before it next answers or steps.
    void MarkChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // Brings the stand-in up to date with the collider and its object.
    void Refresh();
    bool NeedsRefresh() const;
    // Moves the object to where the simulation has taken the stand-in.
    void FollowProxy();
    void TellOwnBody() const;

    // First, beside the object, as the world looks at them for every collider in every step.
    bool _isChanged = false;
    // The object's transform stamp and layer when the stand-in last agreed with it.
    uint32_t _seenStamp = 0;
    int _seenLayer = 0;

    glm::vec3 _centre{0};
    bool _isTrigger = false;
    // The layers that a trigger reports.
    LayerMask _senses = LayerMask::All();

    std::unique_ptr<CollisionProxy> _proxy;
    uint64_t _serial = 0;
    // What a trigger has reported as inside.
    std::vector<Ref<Collider>> _inside;
};

class BoxCollider : public Collider {
public:
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(Collider::Fields(field), std::tuple{field("Size", &BoxCollider::_size)});
    }

private:
    PhysicsShape LocalShape() const override { return PhysicsShape::Box(Centre(), _size); }

    glm::vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(Collider::Fields(field), std::tuple{field("Radius", &SphereCollider::_radius)});
    }

private:
    PhysicsShape LocalShape() const override { return PhysicsShape::Sphere(Centre(), _radius); }

    float _radius = 0.5f;
};

// Stands along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    static constexpr auto Fields(auto field) {
        using S = CapsuleCollider;
        return std::tuple_cat(Collider::Fields(field),
                              std::tuple{field("Radius", &S::_radius), field("Height", &S::_height)});
    }

private:
    PhysicsShape LocalShape() const override { return PhysicsShape::Capsule(Centre(), _radius, _height); }

    float _radius = 0.5f;
    float _height = 2;
};
