/*
 * Fills in the steps of the base unit's Initialize for the game's own units: it finds the row of
 * attribute factors, builds the properties and resources, sets the regeneration delays and lists
 * the damage steps. The base class owns the built objects once they are returned, while the plain
 * pointers kept here serve the lookups by type. Those lookups are of use only after the creating
 * steps have run.
 */
#include "units/unit/GameUnit.h"

#include "base/Log.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/damage/DamageProcessing.h"
#include "units/model/UnitModelController.h"
#include "units/stats/GameStats.h"

namespace Game {
namespace {

constexpr float FocusRingMargin = 0.5f;

template <typename T, typename Base, typename... Args>
T* Append(std::vector<std::unique_ptr<Base>>& list, Args&&... args) {
    // Each object has its own heap allocation, so the returned pointer stays valid when the vector
    // grows or is moved. The cast is exact, since the element was made as a T just before.
    return static_cast<T*>(list.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)).get());
}

} // namespace

void Unit::ResolveData() {
    const DefTable<UnitAttributeDef>& rows = _definitions->UnitAttributeDefs;
    _attributeDef = rows.Find(&UnitAttributeDef::UnitId, Id());
    if (!_attributeDef)
        _attributeDef = rows.Find(&UnitAttributeDef::UnitId, Keywords::DEFAULT);
    if (_attributeDef)
        return;

    // Static, because the unit keeps a pointer to it. With this stand-by row AttributeDef() always
    // has something to return once this step is done.
    static const UnitAttributeDef NoFactors;
    Log::Error("The unit '{}' has no attribute row, and there is no default one", Id());
    _attributeDef = &NoFactors;
}

std::vector<std::unique_ptr<Unit::Property>> Unit::CreateProperties() {
    std::vector<std::unique_ptr<Property>> list;
    _moveSpeed = Append<MoveSpeed>(list, *this);
    _acceleration = Append<Acceleration>(list, *this);
    _deceleration = Append<Deceleration>(list, *this);
    // The attributes are made before the five properties below that take one by reference; moved
    // further down, the pointers dereferenced there would still be null.
    _vitality = Append<Attribute>(list, *this, UnitAttributes::Vitality);
    _strength = Append<Attribute>(list, *this, UnitAttributes::Strength);
    _agility = Append<Attribute>(list, *this, UnitAttributes::Agility);
    _attackPower = Append<AttackPower>(list, *this, *_strength);
    _crit = Append<Crit>(list, *this, *_strength);
    _attackSpeed = Append<AttackSpeed>(list, *this, *_agility);
    _evasion = Append<Evasion>(list, *this, *_agility);
    _defence = Append<Defence>(list, *this, *_vitality);
    return list;
}

std::vector<std::unique_ptr<Unit::Resource>> Unit::CreateResources() {
    std::vector<std::unique_ptr<Resource>> list;
    _health = Append<Health>(list, *this);
    _supply = Append<Mana>(list, *this);
    return list;
}

void Unit::InitResources() {
    // The base step fills the resources. Each delay is 0 until the lines below copy it from the
    // definition.
    Qel::Unit::InitResources();
    _health->regenDelay = Def().HealthRegenDelay;
    _supply->regenDelay = Def().SupplyRegenDelay;
}

std::span<const Unit::DamageProcessor> Unit::DamageProcessorsList() const {
    // The order matters: the check for dead or invulnerable targets comes first, evasion is tried
    // before armour is applied, and the clamp sees the result of all the others. The array is
    // static because the span only points at it.
    static constexpr DamageProcessor Processors[] = {Qel::DamageProcessing::CheckDeadOrInvulnerable,
                                                     DamageProcessing::TryEvade, DamageProcessing::ApplyArmor,
                                                     Qel::DamageProcessing::Clamp};
    return Processors;
}

Unit::Attribute* Unit::FindAttribute(UnitAttributes type) const {
    for (Attribute* attribute : {_vitality, _strength, _agility}) {
        if (attribute->type == type)
            return attribute;
    }
    return nullptr;
}

const Unit::Property* Unit::GetProperty(UnitProperties type) const {
    switch (type) {
    case UnitProperties::MoveSpeed:
        return _moveSpeed;
    case UnitProperties::AttackPower:
        return _attackPower;
    case UnitProperties::AttackSpeed:
        return _attackSpeed;
    case UnitProperties::Crit:
        return _crit;
    case UnitProperties::Evasion:
        return _evasion;
    case UnitProperties::Defence:
        return _defence;
    }
    return nullptr;
}

Unit::Resource* Unit::GetResource(UnitResources type) const {
    return type == UnitResources::Health ? _health : nullptr;
}

void Unit::SetAttributeInherent(UnitAttributes type, int value) {
    Attribute* attribute = FindAttribute(type);
    if (!attribute || attribute->inherent == value)
        return;
    // An unchanged value has returned above, which spares working out every property and resource
    // again.
    attribute->inherent = value;
    Recache();
}

glm::vec3 Unit::CircleWidgetPosition() const {
    return Model().GetPosition(KeyPoints::Origin);
}

float Unit::CircleWidgetRadius() const {
    // A body of size 1 gets a ring of radius 1.5, so the ring shows around it.
    return Def().BodySize + FocusRingMargin;
}

} // namespace Game
