/*
 * Joins three roles in one scene component: something that can be damaged, a target for skills and
 * a thing that can be focused. Questions of position are answered from the object itself, the
 * interaction point or the focus point. The health and the alive flag change only in Revive() and
 * TakeDamage().
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "units/damage/IDamageable.h"
#include "units/unit/IFocusable.h"
#include "units/unit/ISkillTarget.h"

class CapsuleCollider;

// What the night's waves march on. It is attacked like a unit but has no defence, and its death
// loses the level. Only the tower-defence service revives it.
class HolyTree : public Component, public IDamageable, public ISkillTarget, public IFocusable {
public:
    // That of the current level.
    float MaxHealth() const;
    float CurrentHealth() const { return _currentHealth; }
    bool IsAlive() const override { return _isAlive; }
    void Revive();

    Damage::Result TakeDamage(const Damage& damage) override;

    SceneObject& Transform() const override { return Object(); }
    // Needs the interaction point to be set: unlike the focus point, it gets no substitute.
    glm::vec3 TargetPoint() const override { return _interactionPoint->Position(); }
    ::Collider* Collider() const override;
    IDamageable& Damageable() override { return *this; }
    ::Team* Team() const override { return _team.Get(); }
    float Radius() const override;

    SceneObject& GetSceneObject() const override { return Object(); }
    // True even for a dead tree, so whoever needs a living one has to ask IsAlive().
    bool IsAvailable() const override { return true; }
    glm::vec3 WorldPosition() const override { return Object().Position(); }
    glm::vec3 CircleWidgetPosition() const override { return _focusPoint->Position(); }
    float CircleWidgetRadius() const override { return _focusWidgetScale; }

    static constexpr auto Fields(auto field) {
        using S = HolyTree;
        return std::tuple{field("_Collider", &S::_collider),
                          field("_InteractionPoint", &S::_interactionPoint), field("_Team", &S::_team),
                          field("_FocusPoint", &S::_focusPoint),
                          field("_FocusWidgetScale", &S::_focusWidgetScale)};
    }

private:
    void OnCreate() override;

    Ref<CapsuleCollider> _collider;
    // Where attackers aim.
    Ref<SceneObject> _interactionPoint;
    Ref<::Team> _team;
    // May be left unset: OnCreate() then has one created for the tree's object.
    Ref<SceneObject> _focusPoint;
    float _focusWidgetScale = 1;
    // Not among the fields above; OnCreate() fills it through Revive().
    float _currentHealth = 0;
    bool _isAlive = true;
};
