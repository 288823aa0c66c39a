/*
 * Runs the fixed step, answers queries and reports trigger changes. A step accelerates the bodies,
 * refreshes the proxies, lets Bullet solve the contacts, reads the results back, refreshes again
 * and only then runs the triggers, so callbacks see final positions. Queries between steps refresh
 * just the watched colliders. Results are sorted by serial number, which keeps their order
 * independent of how Bullet finds them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "base/Global.h"
#include "base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace {

Global<PhysicsWorld> world;

// A rule of the layer table: nothing on the first layers is stopped by anything on the second.
using LayersApart = std::array<LayerMask, 2>;

BulletWorld::LayerTable TableOf(const std::vector<LayersApart>& rules) {
    BulletWorld::LayerTable touches;
    touches.fill(LayerMask::All().Bits);
    for (const auto& [first, second] : rules) {
        // Each rule is applied both ways: with layer 2 in the first mask and 5 in the second,
        // layer 2 loses 5 and layer 5 loses 2.
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (first.Contains(layer))
                touches[layer] &= ~second.Bits;
            if (second.Contains(layer))
                touches[layer] &= ~first.Bits;
        }
    }
    return touches;
}

bool IsInPlay(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsBeingDestroyed();
}

} // namespace

struct PhysicsWorld::Settings {
    glm::vec3 Gravity{0};
    std::vector<LayersApart> PassThrough;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Gravity", &Settings::Gravity), field("PassThrough", &Settings::PassThrough)};
    }

    static Settings Load() {
        const std::shared_ptr<Settings> settings = Resources::LoadAsset<Settings>("Engine/Physics");
        // Without the asset there is no gravity, and every layer touches every other.
        return settings ? *settings : Settings{};
    }
};

PhysicsWorld& PhysicsWorld::Instance() {
    return *world;
}

// Delegates so that one load serves both the gravity and the layer table.
PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings::Load()) {}

PhysicsWorld::PhysicsWorld(const Settings& settings)
    : _gravity(settings.Gravity), _bullet(TableOf(settings.PassThrough)) {}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    std::erase(_watched, &collider);
}

void PhysicsWorld::Watch(Collider& collider) {
    if (std::ranges::find(_watched, &collider) == _watched.end())
        _watched.push_back(&collider);
}

void PhysicsWorld::Step() {
    for (Rigidbody* body : _bodies)
        body->Accelerate(_gravity);
    // Must follow Accelerate, which moves the objects of bodies without a hull, and precede
    // Launch, which uses the hulls' proxies.
    Refresh(_colliders);
    // Emptied here and not at the end of the step, so that colliders changed by trigger callbacks
    // stay watched for the next query.
    _watched.clear();

    for (const Rigidbody* body : _bodies)
        body->Launch();
    _bullet.Step(Time::FixedDeltaTime);
    for (Rigidbody* body : _bodies)
        body->Land();

    // Once more, for what the bodies have carried along.
    Refresh(_colliders);
    RunTriggers();
}

void PhysicsWorld::Overlap(glm::vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
    Refresh(_watched);
    found.clear();
    _bullet.ForEachNear(PhysicsShape::Sphere(centre, radius), layers.Bits, [&](const CollisionProxy& near) {
        // Measures each candidate against its real shape. Touching counts: a collider 2 metres
        // away is found with radius 2.
        if (near.Shape().DistanceTo(centre) <= radius)
            found.push_back(near.Traits().Owner);
    });
    SortByAge(found);
}

std::optional<RaycastHit> PhysicsWorld::Cast(glm::vec3 from, glm::vec3 to, LayerMask layers) {
    Refresh(_watched);
    const std::optional<BulletWorld::Hit> hit = _bullet.Cast(from, to, layers.Bits);
    if (!hit)
        return std::nullopt;
    return RaycastHit{hit->Proxy->Traits().Owner, hit->Point, hit->Normal, glm::distance(from, hit->Point)};
}

void PhysicsWorld::Refresh(const std::vector<Collider*>& colliders) {
    for (Collider* collider : colliders) {
        if (collider->NeedsRefresh())
            collider->Refresh();
    }
}

void PhysicsWorld::SortByAge(std::vector<Collider*>& colliders) {
    std::ranges::sort(colliders, {}, &Collider::_serial);
}

// A callback may switch off or destroy any collider. Their memory lasts until the end of the frame, but
// their stand-ins do not, so every step of the way checks again.
void PhysicsWorld::RunTriggers() {
    // Works on a copy, since callbacks may add to or remove from _colliders during the loop.
    _triggers.clear();
    std::ranges::copy_if(_colliders, std::back_inserter(_triggers), &Collider::IsTrigger);
    SortByAge(_triggers);

    for (Collider* trigger : _triggers) {
        // A callback of an earlier trigger may have switched this one off, which drops its proxy.
        if (!trigger->_proxy || !IsInPlay(*trigger))
            continue;
        FindInside(*trigger);
        ReportChanges(*trigger);
    }
}

void PhysicsWorld::FindInside(const Collider& trigger) {
    const CollisionProxy& proxy = *trigger._proxy;
    _nowInside.clear();
    _bullet.ForEachNear(proxy.Shape(), trigger._senses.Bits, [&](const CollisionProxy& near) {
        const ProxyTraits& other = near.Traits();
        // Colliders without a body all have a null Body, so the null test keeps two unrelated ones
        // from counting as parts of the same body.
        const bool isOwn =
            &other.Owner->Object() == &trigger.Object() || (other.Body && other.Body == proxy.Traits().Body);
        if (!other.IsTrigger && !isOwn && proxy.Overlaps(near))
            _nowInside.push_back(other.Owner);
    });
    SortByAge(_nowInside);
}

void PhysicsWorld::ReportChanges(Collider& trigger) {
    std::vector<Ref<Collider>>& inside = trigger._inside;
    // Exits come before enters. The index stays put after an erase because the next entry has slid
    // into its place, and the size is read anew each time as a callback may clear the list.
    for (size_t i = 0; i < inside.size();) {
        Collider* other = inside[i].Get();
        if (std::ranges::find(_nowInside, other) != _nowInside.end()) {
            ++i;
            continue;
        }
        // Taken out before the call, so that the callback finds the list already up to date and no
        // reference into it is held.
        inside.erase(inside.begin() + i);
        if (other)
            Report(trigger, &ITriggerListener::OnTriggerExit, *other);
    }

    for (Collider* other : _nowInside) {
        const bool isNew = std::ranges::find(inside, other, &Ref<Collider>::Get) == inside.end();
        // Checked for each collider in turn, as the exits above or an earlier enter may have
        // switched off either side.
        if (isNew && IsInPlay(trigger) && IsInPlay(*other)) {
            inside.emplace_back(other);
            Report(trigger, &ITriggerListener::OnTriggerEnter, *other);
        }
    }
}

void PhysicsWorld::Report(Collider& trigger, TriggerCallback callback, Collider& other) {
    // A copy, so that listeners may change the object's components while being called.
    std::vector<Component*> audience = trigger.Object().Components();
    const auto* body = trigger.Object().GetComponentInParent<Rigidbody>();
    // When the body is on the trigger's own object, its components are already in the audience and
    // would be called twice.
    if (body && &body->Object() != &trigger.Object())
        std::ranges::copy(body->Object().Components(), std::back_inserter(audience));

    for (Component* component : audience) {
        auto* listener = dynamic_cast<ITriggerListener*>(component);
        if (!listener || !IsInPlay(*component))
            continue;
        // A listener that throws is logged, and the rest are still called.
        try {
            (listener->*callback)(other);
        } catch (...) {
            Log::CurrentException(component->Describe());
        }
    }
}
