#pragma once

#include "core/sharedlogic/definitions/Definitions.h"
#include "support/engine/EngineTest.h"
#include "units/damage/Team.h"
#include "units/unit/GameUnit.h"

// Units on the real engine, made from a few small definitions and templates. ArenaTest.cpp lists them:
// "Knight" strikes for 10, "Archer" shoots for 6, "IceTower" freezes for 10 and "Dummy" only stands
// there; "Hero" is a knight with the whirlwind. All have 100 health, a body size of 0.5 and neither
// attributes nor luck; only "Veteran" has those. An action lasts one second and lands half-way.
class ArenaTest : public EngineTest {
protected:
    void SetUp() override;
    void RegisterComponents(ComponentRegistry& registry) override;

    // Pages to take the place of the arena's own, and of those of SampleDefinitions.
    virtual DefinitionPages Pages() const { return {}; }

    // At level 1, facing +Z, from the templates that its row names.
    Game::Unit& MakeUnit(std::string_view id, Team* team, glm::vec3 position = glm::vec3(0));

    // The same with changes to the templates: each text holds fields of the `Unit` and the
    // `UnitModelController` component, as a JSON object.
    struct Changes {
        std::string Unit = "{}";
        std::string Model = "{}";
    };
    Game::Unit& MakeUnit(std::string_view id, Team* team, glm::vec3 position, const Changes& changes);

    std::shared_ptr<Definitions> definitions;

    // Players and towers are allies, and at war with the monsters. Nobody cares about the chickens.
    // A TeamsList has them as "PlayerUnit", "Towers", "Monsters" and "Chickens".
    Team* players = nullptr;
    Team* towers = nullptr;
    Team* monsters = nullptr;
    Team* chickens = nullptr;

    // The owner for a test's own subscriptions.
    Tracked listener;

private:
    void ProvideTemplates() const;
    void CreateTeams();

    int _variants = 0;
};
