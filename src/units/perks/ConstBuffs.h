/*
 * Declares passive perks that differ only in what their modifier changes: an attribute, a
 * property, or a resource's regeneration or maximum. The base class owns the adding and removing,
 * and each concrete class supplies CreateModifier. The values come from the perk's definition
 * through Fields, so they must be applied before OnAdded reads them.
 */
#pragma once

#include "units/perks/Perk.h"
#include "units/stats/ValueBehaviors.h"

namespace Game::Perks {

// Keeps one modifier on its owner for as long as the perk is added.
class ConstBuff : public PassivePerk {
public:
    using PassivePerk::PassivePerk;

    // Final, so that a subclass can choose the target but cannot break the pairing of adding and
    // removing.
    void OnAdded() final;
    void OnRemoved() final;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("value", &ConstBuff::_value),
                          field("valueBehavior", &ConstBuff::_valueBehavior)};
    }

protected:
    // Aimed at what the buff changes; null when the owner has no such thing.
    virtual std::shared_ptr<Qel::Unit::Modifier> CreateModifier() const = 0;

    // Shared by the attribute and property buffs, whose lookups both give a Property. A null one
    // is logged and gives null.
    std::shared_ptr<Qel::Unit::Modifier> ModifierOf(const Qel::Unit::Property* property) const;

private:
    // Copied into the modifier by OnAdded; a later change does not reach a modifier already made.
    float _value = 0;
    ValueBehaviors _valueBehavior = ValueBehaviors::Abs;
    // Null before OnAdded, after OnRemoved, and while the owner lacks the target.
    std::shared_ptr<Qel::Unit::Modifier> _modifier;
};

class ConstBuffAttribute final : public ConstBuff {
public:
    using ConstBuff::ConstBuff;

    static constexpr auto Fields(auto field) {
        // The base fields must be joined in by hand, as this Fields hides the one in ConstBuff.
        // The result is value, valueBehavior, attributeType.
        return std::tuple_cat(ConstBuff::Fields(field),
                              std::tuple{field("attributeType", &ConstBuffAttribute::_attributeType)});
    }

private:
    std::shared_ptr<Qel::Unit::Modifier> CreateModifier() const override;

    UnitAttributes _attributeType = UnitAttributes::Vitality;
};

class ConstBuffProperty final : public ConstBuff {
public:
    using ConstBuff::ConstBuff;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(ConstBuff::Fields(field),
                              std::tuple{field("propertyType", &ConstBuffProperty::_propertyType)});
    }

private:
    std::shared_ptr<Qel::Unit::Modifier> CreateModifier() const override;

    UnitProperties _propertyType = UnitProperties::MoveSpeed;
};

// Holds the resource type for the two buffs below, which inherit this Fields unchanged. It stays
// abstract, as it leaves CreateModifier undefined.
class ConstBuffResource : public ConstBuff {
public:
    using ConstBuff::ConstBuff;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(ConstBuff::Fields(field),
                              std::tuple{field("resourceType", &ConstBuffResource::_resourceType)});
    }

protected:
    UnitResources _resourceType = UnitResources::Health;
};

// Speeds up the regeneration of a resource.
class ConstBuffResourceRegen final : public ConstBuffResource {
public:
    using ConstBuffResource::ConstBuffResource;

private:
    std::shared_ptr<Qel::Unit::Modifier> CreateModifier() const override;
};

// Raises the maximum of a resource.
class ConstBuffResourceValue final : public ConstBuffResource {
public:
    using ConstBuffResource::ConstBuffResource;

private:
    std::shared_ptr<Qel::Unit::Modifier> CreateModifier() const override;
};

} // namespace Game::Perks
