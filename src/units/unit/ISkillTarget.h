#pragma once

#include <glm/glm.hpp>

class Collider;
class IDamageable;
class SceneObject;
class Team;

// Whatever a skill or a projectile can aim at: a unit, or the Holy Tree.
class ISkillTarget {
public:
    virtual ~ISkillTarget() = default;

    virtual SceneObject& Transform() const = 0;
    // Where shots are aimed. It lies inside the collider.
    virtual glm::vec3 TargetPoint() const = 0;
    virtual ::Collider* Collider() const = 0;
    virtual IDamageable& Damageable() = 0;
    virtual ::Team* Team() const = 0;
    virtual bool IsAlive() const = 0;
    virtual float Radius() const = 0;
};
