/*
 * Keeps a unit's cached numbers and its visible effects in step with the modifiers on it. Adding,
 * removing or expiring a modifier ends in OnModifiersChanged, which drops visuals that are no
 * longer named by a modifier and then recaches properties and resources. _speeds is a copy made by
 * CacheProperties, so it is only as fresh as the last recache. Visuals are shared by id, with one
 * entry however many modifiers name it.
 */
#include "units/unit/Unit.h"

#include "app/resources/DesignContainer.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "units/effects/SpecialEffect.h"
#include "units/model/UnitModelController.h"
#include "units/stats/Modifier.h"
#include "units/stats/Resource.h"

#include <algorithm>

// A unit's properties and resources, and the modifiers laid on them.

namespace Qel {
namespace {

// Null both when there is no container and when no design has this id.
const ModifierVisualsDesign* FindDesign(const DesignContainer* container, const std::string& id) {
    if (!container)
        return nullptr;
    const auto& designs = container->ModifiersVisuals();
    const auto found = std::ranges::find(designs, id, &ModifierVisualsDesign::Id);
    return found == designs.end() ? nullptr : &*found;
}

void TintBody(const UnitModelController& model, Color color) {
    for (const Ref<Renderer>& renderer : model.BodyRenderers())
        renderer->SetColor(color);
}

} // namespace

std::vector<const Unit::Property*> Unit::Properties() const {
    std::vector<const Property*> properties;
    for (const auto& property : _properties)
        properties.push_back(property.get());
    return properties;
}

const Unit::Property* Unit::GetProperty(int index) const {
    return index >= 0 && index < std::ssize(_properties) ? _properties[index].get() : nullptr;
}

// Compares addresses, not values. A property of another unit therefore gives -1, which GetProperty
// in turn answers with null.
int Unit::GetPropertyIndex(const Property& property) const {
    const auto found = std::ranges::find(_properties, &property, &std::unique_ptr<Property>::get);
    return found == _properties.end() ? -1 : static_cast<int>(found - _properties.begin());
}

std::vector<Unit::Resource*> Unit::Resources() const {
    std::vector<Resource*> resources;
    for (const auto& resource : _resources)
        resources.push_back(resource.get());
    return resources;
}

void Unit::InitResources() {
    for (const auto& resource : _resources)
        resource->SetValueNoCallback(resource->valueMax().Total());
}

bool Unit::AddResource(Resource& resource, float amount) {
    const float before = resource.Value();
    resource.SetValue(before + amount);

    // Measured from the value actually reached, as SetValue may not take the whole amount. If a
    // resource at 95 stops at 100 when given 10, the gain is 5. A gain that rounds to 0 raises no
    // event and returns false.
    const float gain = RoundHalfEven(resource.Value() - before);
    if (gain <= 0)
        return false;
    Events::onGainsResource.Raise(*this, resource, gain);
    return true;
}

void Unit::CacheProperties() {
    for (const auto& property : _properties)
        property->Cache();
    // Read after every property has been cached, so that the speeds reflect the current modifiers.
    _speeds = {.Move = _moveSpeed->Total(),
               .Acceleration = _acceleration->Total(),
               .Deceleration = _deceleration->Total(),
               .Attack = _attackSpeed->Total()};
}

void Unit::Recache() {
    CacheProperties();
    for (const auto& resource : _resources)
        resource->Cache(true);
}

std::shared_ptr<Unit::Modifier> Unit::AddModifier(std::shared_ptr<Modifier> modifier) {
    // Has to be in the list before OnModifiersChanged runs, which would otherwise find no owner
    // for the new visuals and destroy them at once.
    _modifiers.push_back(modifier);

    const std::string& id = modifier->visualsId;
    if (!id.empty() &&
        std::ranges::find(_modifiersVisuals, id, &ModifierVisuals::id) == _modifiersVisuals.end())
        CreateVisuals(id);

    OnModifiersChanged();
    // Raised after the recache, so listeners already see the numbers with the modifier applied.
    Events::onModifierAdded.Raise(*this, *modifier);
    return modifier;
}

// Returns its argument even if the unit did not have it, in which case nothing is recached. Taking
// the pointer by value keeps the modifier alive past the erase.
std::shared_ptr<Unit::Modifier> Unit::RemoveModifier(std::shared_ptr<Modifier> modifier) {
    if (const auto found = std::ranges::find(_modifiers, modifier); found != _modifiers.end()) {
        _modifiers.erase(found);
        OnModifiersChanged();
    }
    return modifier;
}

void Unit::RemoveAllModifiers() {
    _modifiers.clear();
    OnModifiersChanged();
}

void Unit::OnModifiersChanged() {
    // Visuals stay as long as one modifier still carries their id, so removing one of two that
    // share it changes nothing on screen. The erase yields the next entry, which is why only the
    // kept ones advance the iterator.
    for (auto visuals = _modifiersVisuals.begin(); visuals != _modifiersVisuals.end();) {
        if (std::ranges::find(_modifiers, visuals->id, &Modifier::visualsId) != _modifiers.end()) {
            ++visuals;
            continue;
        }
        DestroyVisuals(*visuals);
        visuals = _modifiersVisuals.erase(visuals);
    }
    Recache();
}

void Unit::UpdateModifiers(float delta) {
    bool anyExpired = false;
    // Goes backwards, so that erasing an entry does not shift those still to be visited.
    for (size_t index = _modifiers.size(); index-- > 0;) {
        // An owning copy, which keeps the modifier alive if its own tick takes it off the unit.
        const std::shared_ptr<Modifier> modifier = _modifiers[index];
        const auto [expired, ticked] = modifier->OnUpdate(delta);

        if (ticked) {
            // A tick may kill the unit or break its armour, and leave the walk with nothing to go on.
            const auto before = _modifiers;
            // Runs before the expiry is handled, so a modifier that ticks and expires in the same
            // update still gets its last tick.
            modifier->OnTick(*this);
            if (_modifiers != before)
                break;
        }
        // The index is still right here, because a tick that changed the list has already left the
        // loop.
        if (expired) {
            _modifiers.erase(_modifiers.begin() + static_cast<ptrdiff_t>(index));
            anyExpired = true;
        }
    }
    // One recache serves all that expired in this walk, including those erased before a tick cut
    // it short.
    if (anyExpired)
        OnModifiersChanged();
}

void Unit::CreateVisuals(const std::string& id) {
    const ModifierVisualsDesign* design = FindDesign(_design.get(), id);
    if (!design) {
        Log::Error("There is no design for the modifier visuals '{}'", id);
        return;
    }

    ModifierVisuals visuals{.id = id, .tintsBody = design->ApplyColor};
    // A key of None, or a point the model lacks, just gives no effect. The entry is stored all the
    // same, which stops the next modifier with this id from creating the visuals again.
    for (const KeyPoints key : design->KeyPoints()) {
        SceneObject* point = key == KeyPoints::None ? nullptr : Model().GetPoint(key);
        if (point && design->ApplyEffect())
            visuals.effects.push_back(
                &Instantiate(design->EffectTemplate->Object(), point->Position(), point->Rotation(), point));
    }
    if (visuals.tintsBody)
        TintBody(Model(), design->Color);
    _modifiersVisuals.push_back(std::move(visuals));
}

void Unit::DestroyVisuals(const ModifierVisuals& visuals) {
    for (const Ref<SceneObject>& effect : visuals.effects) {
        // The effect may have been destroyed already, so its reference is tested first.
        if (effect)
            Destroy(*effect);
    }
    if (visuals.tintsBody)
        TintBody(Model(), Color::White);
}

} // namespace Qel
