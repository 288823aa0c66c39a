/*
 * Keeps a resource's current value between zero and its maximum and moves it by the regeneration
 * rate, after a delay when something pushed it the other way. Changes wake the owner's resources,
 * and IsAtRest tells when updates would have no effect.
 */
#include "units/stats/Resource.h"

#include "units/stats/Modifier.h"

#include <algorithm>

namespace Qel {

float Unit::Resource::Property::GetModified() const {
    return SumModifiers([this](const Modifier& modifier) {
        const auto* aimed = dynamic_cast<const ResourceModifier*>(&modifier);
        return aimed && aimed->IsAimedAt(_resource, *this);
    });
}

Unit::Resource::Resource(Unit& owner)
    : _owner(owner), _valueMax(owner, *this), _regenRate(owner, *this), _gainRate(owner, *this) {}

void Unit::Resource::SetValue(float value) {
    // Applying the lower bound last yields 0 even if the maximum is negative.
    value = std::max(0.0f, std::min(value, _valueMax.Total()));
    if (value == _value)
        return;

    const float rate = _regenRate.Total();
    // Only a change against the direction of regeneration starts the delay: at a rate of 2,
    // falling from 50 to 40 does, while regeneration's own rise does not.
    if (value < _value ? rate > 0 : rate < 0)
        _regenDelayTimer = regenDelay;
    _value = value;
    _owner.WakeResources();
    onValueChanged.Raise(value);
}

void Unit::Resource::SetValueNoCallback(float value) {
    // Stored as given, without clamping, delay or event.
    _value = value;
    _owner.WakeResources();
}

float Unit::Resource::ValuePct() const {
    return _valueMax.Total() > 0 ? _value / _valueMax.Total() : 0;
}

void Unit::Resource::SetValuePct(float fraction) {
    SetValue(std::clamp(fraction, 0.0f, 1.0f) * _valueMax.Total());
}

void Unit::Resource::Update(float delta) {
    if (_regenDelayTimer > 0)
        _regenDelayTimer -= delta;
    else if (_regenRate.Total() != 0)
        SetValue(_value + _regenRate.Total() * delta);
}

bool Unit::Resource::IsAtRest() const {
    if (_regenDelayTimer > 0)
        return false;
    const float rate = _regenRate.Total();
    // A negative value is never at rest here, even at a negative maximum, since SetValue would
    // raise it to 0.
    if (rate > 0)
        return _value == _valueMax.Total() && _value >= 0;
    return rate == 0 || _value == 0;
}

void Unit::Resource::Cache(bool preservePct) {
    // A new rate or maximum can end the rest.
    _owner.WakeResources();
    const float oldMax = _valueMax.Total();
    // Taken before the maximum is replaced: 50 of 100 becomes 100 when the maximum turns 200. With
    // no earlier maximum the resource starts full.
    const float fraction = oldMax > 0 ? _value / oldMax : 1;
    _regenRate.Cache();
    _gainRate.Cache();
    _valueMax.Cache();
    if (!preservePct)
        return;

    // Dividing and multiplying by one maximum can lose a last bit, which would count as a wound.
    if (_valueMax.Total() == oldMax)
        SetValue(_value);
    else
        SetValuePct(fraction);
}

} // namespace Qel
