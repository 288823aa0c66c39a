#pragma once

#include "base/Event.h"
#include "units/stats/Property.h"

#include <array>

// A pool of a unit, such as its health: a value between 0 and a maximum, which regenerates once it
// has been left alone for a while.
class Qel::Unit::Resource {
public:
    // One of the three properties that shape a resource.
    class Property : public Qel::Unit::Property {
    public:
        Property(const Qel::Unit& owner, const Resource& resource)
            : Qel::Unit::Property(owner), _resource(resource) {}

        float GetModified() const override;

    protected:
        const Resource& _resource;
    };

    class ValueMax final : public Property {
    public:
        using Property::Property;
        float GetBasic() const override { return _resource.OwnValue(); }
        std::string ToString() const override { return "ValueMax"; }
    };

    // The amount regained each second. A negative one drains.
    class RegenRate final : public Property {
    public:
        using Property::Property;
        float GetBasic() const override { return _resource.OwnRegenRate(); }
        std::string ToString() const override { return "RegenRate"; }
    };

    // The share of the maximum that the owner gains with each hit that it lands.
    class GainRate final : public Property {
    public:
        using Property::Property;
        float GetBasic() const override { return 0; }
        ValueBehaviors Behavior() const override { return ValueBehaviors::Pct; }
        std::string ToString() const override { return "GainRate"; }
    };

    // The owner hears of every change, so that it can leave a resource at rest alone.
    explicit Resource(Qel::Unit& owner);
    virtual ~Resource() = default;

    float Value() const { return _value; }
    // Clamps the value. A change against the direction of regeneration restarts the delay.
    void SetValue(float value);
    // Stores the value as it is, and tells none of the listeners.
    void SetValueNoCallback(float value);

    // The fill from 0 to 1; 0 when the maximum is 0.
    float ValuePct() const;
    void SetValuePct(float fraction);

    const ValueMax& valueMax() const { return _valueMax; }
    const RegenRate& regenRate() const { return _regenRate; }
    const GainRate& gainRate() const { return _gainRate; }
    std::array<const Property*, 3> Properties() const { return {&_valueMax, &_regenRate, &_gainRate}; }

    // Regenerates for so many seconds.
    void Update(float delta);
    // Whether Update would change nothing, for any length of time, until the resource is changed
    // otherwise: no delay runs, and it is full, empty or has no rate, as its rate goes.
    bool IsAtRest() const;

    // Recaches the three properties. When the fill is preserved, a resource that had no room counts
    // as full.
    void Cache(bool preservePct);

    virtual float OwnValue() const = 0;
    virtual float OwnRegenRate() const = 0;
    virtual std::string ToString() const = 0;

    // Seconds from the last loss until regeneration resumes.
    float regenDelay = 0;
    Event<float> onValueChanged;

private:
    Qel::Unit& _owner;
    float _value = 0;
    float _regenDelayTimer = 0;
    ValueMax _valueMax;
    RegenRate _regenRate;
    GainRate _gainRate;
};
