#pragma once

#include "units/stats/Resource.h"
#include "units/unit/IFocusable.h"

#include <optional>

struct UnitAttributeDef;

namespace Game {

// Every unit of the game. Three attributes grow with its level and with the points that the player
// spends; its fighting numbers and its health follow from them.
class Unit : public Qel::Unit, public IFocusable {
public:
    // In units/stats/GameStats.h.
    class Attribute;
    template <typename P>
    class DependentProperty;
    class MoveSpeed;
    class Acceleration;
    class Deceleration;
    class AttackPower;
    class Crit;
    class AttackSpeed;
    class Evasion;
    class Defence;
    class Health;
    class Mana;

    struct Events {
        // With the attacker, after a melee swing that wounded a unit.
        static inline GlobalEvent<Unit&> onEnemyHitted;
        // With the attacker, after a melee swing that dealt damage to anything.
        static inline GlobalEvent<Unit&> onMeleeAttackSucceeded;
        static inline GlobalEvent<Unit&> onMeleeAttackMissed;
        // With the item's id; none when the last of the stack was spent.
        static inline GlobalEvent<Unit&, const std::optional<std::string>&> onItemUsed;
    };

    // The unit's own row of factors, or else the default one.
    const UnitAttributeDef& AttributeDef() const { return *_attributeDef; }

    const Attribute& vitality() const { return *_vitality; }
    const Attribute& strength() const { return *_strength; }
    const Attribute& agility() const { return *_agility; }
    const Property& attackPower() const { return *_attackPower; }
    const Property& crit() const { return *_crit; }
    const Property& evasion() const { return *_evasion; }
    const Property& defence() const { return *_defence; }

    // Null for a kind that the game does not use: spirit, and every resource but health.
    const Attribute* GetAttribute(UnitAttributes type) const { return FindAttribute(type); }
    const Property* GetProperty(UnitProperties type) const;
    Resource* GetResource(UnitResources type) const;
    using Qel::Unit::GetProperty;

    // The points that the player has spent on an attribute. Resources keep their fill.
    void SetAttributeInherent(UnitAttributes type, int value);

    SceneObject& GetSceneObject() const override { return Object(); }
    bool IsAvailable() const override { return IsAlive(); }
    glm::vec3 WorldPosition() const override { return Position(); }
    glm::vec3 CircleWidgetPosition() const override;
    float CircleWidgetRadius() const override;

protected:
    void ResolveData() override;
    std::vector<std::unique_ptr<Property>> CreateProperties() override;
    std::vector<std::unique_ptr<Resource>> CreateResources() override;
    void InitResources() override;
    std::span<const DamageProcessor> DamageProcessorsList() const override;

private:
    Attribute* FindAttribute(UnitAttributes type) const;

    const UnitAttributeDef* _attributeDef = nullptr;
    Attribute* _vitality = nullptr;
    Attribute* _strength = nullptr;
    Attribute* _agility = nullptr;
    const Property* _attackPower = nullptr;
    const Property* _crit = nullptr;
    const Property* _evasion = nullptr;
    const Property* _defence = nullptr;
};

} // namespace Game
