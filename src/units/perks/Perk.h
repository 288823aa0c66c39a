#pragma once

#include "base/EnumNames.h"
#include "base/Ref.h"
#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/TraitDefs.h"
#include "units/skills/Trait.h"
#include "units/unit/Unit.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <span>

class Definitions;
class IResourceLoaderService;
namespace Game {
class Unit;
}

// An effect that an item gives its wearer, for as long as it sits in an equipment slot.
class Perk : public ITrait {
public:
    enum class UseFeedbacks { UnidentifiedError = -1, Success, IsOnCooldown, CasterIsDead, ResourceIsFull };

    struct Class : Trait::Class {
        std::unique_ptr<Perk> (*Make)(Game::Unit& owner, const PerkDef& def);
    };

    // Every class that a definition may name.
    static std::span<const Class> Classes();
    static const Trait::Metas& ClassesMetas();
    static void InitizalizeMeta(const DefTable<PerkMetaDef>& perksMetaDefs);

    // Null, with a message, when the definition names no usable class.
    static std::unique_ptr<Perk> Create(Game::Unit& unit, const PerkDef& def);

    Perk(Game::Unit& owner, const PerkDef& def);

    const PerkDef& CommonDef() const { return _def; }
    const std::string& Id() const { return _def.Id; }
    // Seconds left; above 0 while on cooldown.
    float CooldownTimer() const { return _cooldownTimer; }

    void OnUpdate(float deltaTime);
    virtual void OnAdded() {}
    virtual void OnRemoved() {}

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Definitions", &Perk::_definitions),
                          field("ResourceLoader", &Perk::_resourceLoader)};
    }

protected:
    virtual void Cast() {}
    // Shows the perk's effects at their points of the owner's model, or else all at one position.
    void CreateVFX(std::optional<glm::vec3> position = std::nullopt) const;
    // Null, with a warning, for a resource that the owner does not have.
    Qel::Unit::Resource* FindResource(UnitResources type) const;

    std::shared_ptr<Definitions> _definitions;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    Ref<Game::Unit> _owner;
    float _cooldownTimer = 0;

private:
    const PerkDef& _def;
};

constexpr auto EnumNames(Perk::UseFeedbacks) {
    using enum Perk::UseFeedbacks;
    return NameTable<Perk::UseFeedbacks>({{UnidentifiedError, "UnidentifiedError"},
                                          {Success, "Success"},
                                          {IsOnCooldown, "IsOnCooldown"},
                                          {CasterIsDead, "CasterIsDead"},
                                          {ResourceIsFull, "ResourceIsFull"}});
}

// A perk that is used on demand and then cools down.
class ActivePerk : public Perk {
public:
    using Perk::Perk;

    // Null when the perk was made from a row of the other page.
    const ActivePerkDef* Def() const { return dynamic_cast<const ActivePerkDef*>(&CommonDef()); }

    virtual UseFeedbacks CheckUse() const;
    // Ask CheckUse first.
    void Use();
};

// A perk that works all the time.
class PassivePerk : public Perk {
public:
    using Perk::Perk;

    // Null when the perk was made from a row of the other page.
    const PassivePerkDef* Def() const { return dynamic_cast<const PassivePerkDef*>(&CommonDef()); }
};
