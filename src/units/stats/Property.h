#pragma once

#include "units/stats/IPropertyValue.h"
#include "units/stats/ValueBehaviors.h"
#include "units/unit/Unit.h"

#include <functional>
#include <string>
#include <string_view>

// A derived number of a unit, such as its move speed: a basic value from the unit's data plus the
// modifiers aimed at it, perhaps clamped. Readers get the values stored by the last Cache.
class Qel::Unit::Property : public IPropertyValue {
public:
    static constexpr std::string_view FloatFormat = "#0.0";
    static constexpr std::string_view IntFormat = "#0";

    explicit Property(const Qel::Unit& owner) : _owner(owner) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    void Cache();
    float Basic() const { return _basic; }
    float Modified() const { return _modified; }
    float Total() const { return _total; }
    float Value() const override { return _total; }

    // The same three, worked out afresh.
    virtual float GetBasic() const = 0;
    virtual float GetModified() const;
    float GetTotal() const;

    virtual bool IsClamped() const { return false; }
    virtual float ClampMin() const { return 0; }
    virtual float ClampMax() const { return 1; }
    virtual ValueBehaviors Behavior() const { return ValueBehaviors::Abs; }

    // "25.0%" for a fraction; otherwise "12" or "12.5".
    std::string GetValueFormatted(float value) const;
    std::string GetBasicFormatted() const { return GetValueFormatted(_basic); }
    std::string GetModifiedFormatted() const { return GetValueFormatted(_modified); }
    std::string GetTotalFormatted() const { return GetValueFormatted(_total); }

    virtual std::string ToString() const = 0;

protected:
    const Qel::Unit& Owner() const { return _owner; }

    // The combined value of the owner's modifiers that pass the test.
    float SumModifiers(const std::function<bool(const Modifier&)>& counts) const;

private:
    float Clamped(float sum) const;

    const Qel::Unit& _owner;
    float _basic = 0;
    float _modified = 0;
    float _total = 0;
};
