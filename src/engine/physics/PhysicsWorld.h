#pragma once

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"

#include <vector>

class ITriggerListener;

// Keeps the scene's colliders and bodies in step with their stand-ins in Bullet, and works the
// triggers. Its gravity and its table of layers come from "Engine/Physics". Internal to engine/physics.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    PhysicsWorld();

    BulletWorld& Bullet() { return _bullet; }
    uint64_t NextSerial() { return ++_lastSerial; }

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider);
    void Add(Rigidbody& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }
    // Keeps a collider up to date for every question until the next step. Looking at all of them each
    // time would cost more than the question.
    void Watch(Collider& collider);

    void Step();

    void Overlap(glm::vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found);
    std::optional<RaycastHit> Cast(glm::vec3 from, glm::vec3 to, LayerMask layers);

private:
    struct Settings;
    using TriggerCallback = void (ITriggerListener::*)(Collider&);

    explicit PhysicsWorld(const Settings& settings);

    static void Refresh(const std::vector<Collider*>& colliders);
    static void SortByAge(std::vector<Collider*>& colliders);

    void RunTriggers();
    void FindInside(const Collider& trigger);
    void ReportChanges(Collider& trigger);
    static void Report(Collider& trigger, TriggerCallback callback, Collider& other);

    glm::vec3 _gravity;
    BulletWorld _bullet;
    uint64_t _lastSerial = 0;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _watched;
    std::vector<Rigidbody*> _bodies;

    // Lists that a step reuses.
    std::vector<Collider*> _triggers;
    std::vector<Collider*> _nowInside;
};
