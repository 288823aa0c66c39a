#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    // Forgets without sending exits, so whatever is still inside a trigger is reported as entering
    // again.
    _inside.clear();
    MarkChanged();
    TellOwnBody();
}

void Collider::SetCentre(glm::vec3 centre) {
    _centre = centre;
    MarkChanged();
}

PhysicsShape Collider::WorldShape() const {
    return LocalShape().Placed(Object().Position(), Object().Rotation(), Object().WorldScale());
}

void Collider::OnCreate() {
    _serial = PhysicsWorld::Instance().NextSerial();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
    MarkChanged();
    TellOwnBody();
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
    _proxy.reset();
    _inside.clear();
    _isChanged = false;
    TellOwnBody();
}

void Collider::MarkChanged() {
    // The order matters: a disabled collider must not set the flag, or the exchange would find it
    // already true on enabling and skip Watch.
    if (IsActiveAndEnabled() && !std::exchange(_isChanged, true))
        PhysicsWorld::Instance().Watch(*this);
}

bool Collider::NeedsRefresh() const {
    return _isChanged || _seenStamp != Object().TransformStamp() || _seenLayer != Object().Layer();
}

void Collider::Refresh() {
    const PhysicsShape shape = WorldShape();
    ProxyTraits traits = _proxy ? _proxy->Traits() : ProxyTraits{};
    // A mere move or layer change keeps the old traits and saves the search for a body.
    if (_isChanged) {
        traits = {.Owner = this, .Serial = _serial, .IsTrigger = _isTrigger};
        if (const auto* body = Object().GetComponentInParent<Rigidbody>())
            body->FillIn(*this, traits);
    }
    traits.Layer = Object().Layer();

    if (_proxy && _proxy->Traits() == traits && _proxy->HasFormOf(shape))
        _proxy->Place(shape);
    else
        _proxy = std::make_unique<CollisionProxy>(PhysicsWorld::Instance().Bullet(), traits, shape);

    _isChanged = false;
    _seenStamp = Object().TransformStamp();
    _seenLayer = traits.Layer;
}

void Collider::FollowProxy() {
    _proxy->FollowSimulation();
    const PhysicsShape& shape = _proxy->Shape();
    // The proxy sits at the collider's centre, not the object's. With centre (0, 1, 0), scale 2
    // and no rotation, a proxy at height 5 puts the object at 3.
    const glm::vec3 offset = shape.Rotation * (_centre * Object().WorldScale());
    if (!_proxy->Traits().LocksRotation)
        Object().SetRotation(shape.Rotation);
    Object().SetPosition(shape.Centre - offset);
    // Read after the writes above, so that NeedsRefresh does not take them for an outside move.
    _seenStamp = Object().TransformStamp();
}

void Collider::TellOwnBody() const {
    if (auto* body = Object().GetComponent<Rigidbody>())
        body->ChooseHull();
}

void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    MarkChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}
