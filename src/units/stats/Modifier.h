#pragma once

#include "units/damage/Damage.h"
#include "units/stats/ValueBehaviors.h"
#include "units/unit/Unit.h"

#include <span>
#include <string>
#include <string_view>

// A change laid on one unit, for a while or for good. Its creator fills in the fields, hands it to
// AddModifier, and keeps the pointer if it wants to take the modifier off again.
class Qel::Unit::Modifier {
public:
    struct Progress {
        bool expired = false;
        bool ticked = false;
    };

    virtual ~Modifier() = default;

    // Modifiers that stack are added up; of the others only the strongest counts, and only when it
    // beats that sum. Bonuses and maluses are weighed apart from each other.
    static float Sum(std::span<const Modifier* const> modifiers);

    // What a `Pct` value is multiplied by in the sum.
    virtual float BasicPctValue() const = 0;

    // Advances the timers. A modifier ticks once a second, and at most once a frame. One that lasts d whole
    // seconds ticks d times, the last time in the frame in which it expires.
    virtual Progress OnUpdate(float delta);
    virtual void OnTick(Qel::Unit&) {}

    // For creators that want them: the unit calls neither.
    virtual void OnAdded(Qel::Unit&) {}
    virtual void OnRemoved(Qel::Unit&) {}

    std::string ToString() const;

    // The design shown on the unit while the modifier is there; empty for none.
    std::string visualsId;
    float value = 0;
    ValueBehaviors valueBehavior = ValueBehaviors::Abs;
    Ref<Component> source;
    bool sumsUp = false;
    bool doesExpire = false;
    float expirationTimer = 0;
    float tickTimer = 0;

protected:
    virtual std::string_view ClassName() const = 0;

    // The value, or that share of the whole when it is a fraction.
    float AmountOf(float whole) const { return valueBehavior == ValueBehaviors::Pct ? value * whole : value; }

private:
    // The two timers above, counted without their rounding. A second of float frame times adds up to a hair
    // more or less than 1, and summed in float the two timers drift apart by a frame within seconds: the
    // last tick would then come a frame after the end, and so never.
    double _expirationTimer = 0;
    double _tickTimer = 0;
};

// Changes one property. A `Pct` value is a share of the property's basic value or, when the
// property is itself a fraction, so many percentage points.
class Qel::Unit::PropertyModifier final : public Modifier {
public:
    explicit PropertyModifier(const Property& property) : _property(&property) {}

    bool IsAimedAt(const Property& property) const { return &property == _property; }
    float BasicPctValue() const override;

private:
    std::string_view ClassName() const override { return "PropertyModifier"; }

    const Property* _property;
};

// Changes the maximum, the regeneration rate or the gain rate of a resource.
class Qel::Unit::ResourceModifier final : public Modifier {
public:
    ResourceModifier(const Resource& resource, const Property& property)
        : _resource(&resource), _property(&property) {}

    bool IsAimedAt(const Resource& resource, const Property& property) const {
        return &resource == _resource && &property == _property;
    }
    float BasicPctValue() const override { return 1; }

private:
    std::string_view ClassName() const override { return "ResourceModifier"; }

    const Resource* _resource;
    const Property* _property;
};

// Wounds the unit at every tick. A `Pct` value is a share of its full health.
class Qel::Unit::PeriodicDamage final : public Modifier {
public:
    explicit PeriodicDamage(Damage::Types damageType) : _damageType(damageType) {}

    float BasicPctValue() const override { return 100; }
    void OnTick(Qel::Unit& unit) override;

private:
    std::string_view ClassName() const override { return "PeriodicDamage"; }

    Damage::Types _damageType;
};

// Refills one of the unit's resources at every tick. A `Pct` value is a share of the maximum.
class Qel::Unit::PeriodicRestoration final : public Modifier {
public:
    explicit PeriodicRestoration(Resource& resource) : _resource(&resource) {}

    float BasicPctValue() const override { return 1; }
    void OnTick(Qel::Unit& unit) override;

private:
    std::string_view ClassName() const override { return "PeriodicRestoration"; }

    Resource* _resource;
};
