/*
 * Makes perks from their definitions and runs what they share: the cooldown, the visual effects
 * and the resource lookup. InitizalizeMeta has to fill the class table before Create can find a
 * class in it. An active perk's Use sets the timer that OnUpdate counts down and CheckUse reads.
 */
#include "units/perks/Perk.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/effects/SpecialEffect.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

namespace {

Global<Trait::Metas> classesMetas;

} // namespace

const Trait::Metas& Perk::ClassesMetas() {
    return *classesMetas;
}

void Perk::InitizalizeMeta(const DefTable<PerkMetaDef>& perksMetaDefs) {
    *classesMetas = Trait::BuildMetas(perksMetaDefs, Classes(), "Game.Perks.");
}

std::unique_ptr<Perk> Perk::Create(Game::Unit& unit, const PerkDef& def) {
    if (def.Class.empty()) {
        Log::Error("Field 'Class' of {} is empty!", def.Id);
        return nullptr;
    }
    const auto meta = classesMetas->find(def.Class);
    if (meta == classesMetas->end()) {
        Log::Error("Couldn't identify skill class '{}'.", def.Class);
        return nullptr;
    }
    if (!meta->second.IsInitialized()) {
        Log::Error("Perk class meta for '{}' is not initialized.", def.Class);
        return nullptr;
    }

    // The downcast relies on the table's types being the entries of Classes(), which
    // InitizalizeMeta hands to BuildMetas.
    std::unique_ptr<Perk> perk = static_cast<const Class*>(meta->second.type)->Make(unit, def);
    // Runs after construction, so a perk's constructor sees only the default values of its fields.
    Trait::Apply(*perk, def, *classesMetas);
    return perk;
}

// Keeps a reference to the definition, not a copy, so the definition must outlive the perk.
Perk::Perk(Game::Unit& owner, const PerkDef& def) : _owner(&owner), _def(def) {
    BuildUp(this);
}

void Perk::OnUpdate(float deltaTime) {
    // The last step may pass zero: 0.01 left and a frame of 0.03 give -0.02, which counts as ready
    // because the tests ask for more than 0.
    if (_cooldownTimer > 0)
        _cooldownTimer -= deltaTime;
}

void Perk::CreateVFX(std::optional<glm::vec3> position) const {
    const UnitModelController& model = _owner->Model();
    for (const PerkVfxDef* row : _definitions->PerkVfxDefs.Where(&PerkVfxDef::PerkId, Id())) {
        const auto* effectTemplate =
            _resourceLoader->LoadResource<SpecialEffect>(ResourcePath::VFX::GetTemplatePath(row->File));
        // A row whose effect fails to load is skipped, and the others still show.
        if (!effectTemplate)
            continue;
        const SpecialEffect& effect =
            Instantiate(*effectTemplate, position.value_or(model.GetPosition(row->KeyPoint)), NoRotation);
        if (row->Stick)
            effect.Object().SetParent(model.GetPoint(row->KeyPoint));
    }
}

Qel::Unit::Resource* Perk::FindResource(UnitResources type) const {
    Qel::Unit::Resource* resource = _owner->GetResource(type);
    if (!resource)
        Log::Warning("Perk '{}' names a resource that its owner does not have", Id());
    return resource;
}

Perk::UseFeedbacks ActivePerk::CheckUse() const {
    // Cooldown is tested first, so a dead owner's cooling perk reports IsOnCooldown.
    if (_cooldownTimer > 0)
        return UseFeedbacks::IsOnCooldown;
    return _owner && _owner->IsAlive() ? UseFeedbacks::Success : UseFeedbacks::CasterIsDead;
}

void ActivePerk::Use() {
    // Set before Cast, so the cooldown runs even when the cast finds nothing to act on.
    _cooldownTimer = static_cast<float>(CommonDef().Cooldown);
    Cast();
}
