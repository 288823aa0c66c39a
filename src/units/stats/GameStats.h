/*
 * Each property supplies its basic value and, where needed, its limits and whether it is a
 * fraction; the Property base adds modifiers, clamps and stores the result. Attributes come first
 * in that chain, since the dependent properties read their stored totals. Health also follows an
 * attribute, while mana comes from the definition alone.
 */
#pragma once

#include "units/unit/GameUnit.h"

// The properties and resources of a Game::Unit, each with its formula.

class Game::Unit::MoveSpeed final : public Property {
public:
    using Property::Property;
    float GetBasic() const override;
    bool IsClamped() const override { return true; }
    // Keeps the speed above zero however strong the maluses: a basic 5 with a modifier of -6 sums
    // to -1 and becomes 0.1.
    float ClampMin() const override { return 0.1f; }
    float ClampMax() const override { return 50; }
    std::string ToString() const override { return "MoveSpeed"; }
};

class Game::Unit::Acceleration final : public Property {
public:
    using Property::Property;
    float GetBasic() const override;
    bool IsClamped() const override { return true; }
    float ClampMin() const override { return 0.1f; }
    float ClampMax() const override { return 100; }
    std::string ToString() const override { return "Acceleration"; }
};

class Game::Unit::Deceleration final : public Property {
public:
    using Property::Property;
    float GetBasic() const override;
    bool IsClamped() const override { return true; }
    float ClampMin() const override { return 0.1f; }
    float ClampMax() const override { return 100; }
    std::string ToString() const override { return "Deceleration"; }
};

// What the definition gives at the unit's level, plus the points that the player has spent.
class Game::Unit::Attribute final : public Property {
public:
    // The type picks which attribute GetBasic asks the definition for, and which name ToString
    // gives.
    Attribute(const Qel::Unit& owner, UnitAttributes type) : Property(owner), type(type) {}

    float GetBasic() const override;
    std::string ToString() const override;

    const UnitAttributes type;
    // A change shows in Total only after the next Cache, and in dependent properties once they are
    // cached after that.
    int inherent = 0;
};

// A property that follows from another, by a factor in the owner's attribute row.
template <typename P>
class Game::Unit::DependentProperty : public Property {
public:
    // Keeps references to both the dependency and the attribute row, so they must outlive this
    // property. The owner must be able to supply its row by the time this runs.
    DependentProperty(const Game::Unit& owner, const P& dependency)
        : Property(owner), _dependency(dependency), _factors(owner.AttributeDef()) {}

protected:
    const P& _dependency;
    const UnitAttributeDef& _factors;
};

// Not a fraction and not clamped, so a `Pct` modifier is a share of the basic value: 0.5 on a
// basic 60 adds 30.
class Game::Unit::AttackPower final : public DependentProperty<Attribute> {
public:
    using DependentProperty::DependentProperty;
    float GetBasic() const override;
    std::string ToString() const override { return "AttackPower"; }
};

// The chance of a double hit.
class Game::Unit::Crit final : public DependentProperty<Attribute> {
public:
    using DependentProperty::DependentProperty;
    float GetBasic() const override;
    // Makes a `Pct` modifier add percentage points: 0.1 on a basic 0.05 gives 0.15, not 0.055.
    ValueBehaviors Behavior() const override { return ValueBehaviors::Pct; }
    // The limits are the inherited 0 and 1, which suit a chance.
    bool IsClamped() const override { return true; }
    std::string ToString() const override { return "Crit"; }
};

// 1 is the normal pace.
class Game::Unit::AttackSpeed final : public DependentProperty<Attribute> {
public:
    using DependentProperty::DependentProperty;
    float GetBasic() const override;
    // Modifiers add to the pace directly: a `Pct` value of 0.2 on a basic 1.2 gives 1.4.
    ValueBehaviors Behavior() const override { return ValueBehaviors::Pct; }
    bool IsClamped() const override { return true; }
    float ClampMin() const override { return 0.1f; }
    // Replaces the inherited limit of 1, which would cancel every gain over the normal pace.
    float ClampMax() const override { return 2; }
    std::string ToString() const override { return "AttackSpeed"; }
};

// The chance that a hit misses.
class Game::Unit::Evasion final : public DependentProperty<Attribute> {
public:
    using DependentProperty::DependentProperty;
    float GetBasic() const override;
    ValueBehaviors Behavior() const override { return ValueBehaviors::Pct; }
    bool IsClamped() const override { return true; }
    std::string ToString() const override { return "Evasion"; }
};

// Taken off every hit.
class Game::Unit::Defence final : public DependentProperty<Attribute> {
public:
    using DependentProperty::DependentProperty;
    float GetBasic() const override;
    std::string ToString() const override { return "Defence"; }
};

// Keeps its own reference to the Game::Unit, through which the formula reaches the vitality total
// and the attribute row.
class Game::Unit::Health final : public Resource {
public:
    explicit Health(Game::Unit& owner) : Resource(owner), _owner(owner) {}

    float OwnValue() const override;
    float OwnRegenRate() const override;
    std::string ToString() const override { return "Health"; }

private:
    const Game::Unit& _owner;
};

class Game::Unit::Mana final : public Resource {
public:
    explicit Mana(Game::Unit& owner) : Resource(owner), _owner(owner) {}

    // Depends on no attribute, so only the definition and modifiers move the maximum.
    float OwnValue() const override;
    float OwnRegenRate() const override;
    std::string ToString() const override { return "Mana"; }

private:
    const Game::Unit& _owner;
};
