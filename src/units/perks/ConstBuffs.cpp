/*
 * Puts a modifier on the owner when the perk is added and takes the same one off when it is
 * removed. OnAdded asks the subclass for a modifier aimed at the right target, then fills in the
 * amount, its behaviour and the source.
 */
#include "units/perks/ConstBuffs.h"

#include "base/Log.h"
#include "units/stats/GameStats.h"
#include "units/stats/Modifier.h"

namespace Game::Perks {

void ConstBuff::OnAdded() {
    _modifier = CreateModifier();
    // The lookup has already logged the missing target, and the perk stays without effect.
    if (!_modifier)
        return;
    _modifier->value = _value;
    _modifier->valueBehavior = _valueBehavior;
    _modifier->source = _owner;
    _owner->AddModifier(_modifier);
}

void ConstBuff::OnRemoved() {
    // Emptying the field in the same step makes a second call do nothing.
    if (_modifier && _owner)
        _owner->RemoveModifier(std::exchange(_modifier, nullptr));
}

std::shared_ptr<Unit::Modifier> ConstBuff::ModifierOf(const Unit::Property* property) const {
    if (!property) {
        Log::Warning("Perk '{}' names a property that its owner does not have", Id());
        return nullptr;
    }
    return std::make_shared<Unit::PropertyModifier>(*property);
}

std::shared_ptr<Unit::Modifier> ConstBuffAttribute::CreateModifier() const {
    return ModifierOf(_owner->GetAttribute(_attributeType));
}

std::shared_ptr<Unit::Modifier> ConstBuffProperty::CreateModifier() const {
    return ModifierOf(_owner->GetProperty(_propertyType));
}

std::shared_ptr<Unit::Modifier> ConstBuffResourceRegen::CreateModifier() const {
    const Unit::Resource* resource = FindResource(_resourceType);
    // Aims at the rate, where ConstBuffResourceValue aims at the maximum of the same resource.
    return resource ? std::make_shared<Unit::ResourceModifier>(*resource, resource->regenRate()) : nullptr;
}

std::shared_ptr<Unit::Modifier> ConstBuffResourceValue::CreateModifier() const {
    const Unit::Resource* resource = FindResource(_resourceType);
    return resource ? std::make_shared<Unit::ResourceModifier>(*resource, resource->valueMax()) : nullptr;
}

} // namespace Game::Perks
