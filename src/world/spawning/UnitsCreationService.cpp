/*
 * Builds units from a definition, which names the base template and the model to load. CreateBody
 * does this and sets the level and the object's name; CreateUnit calls it, then adds the AI and
 * runs the caller's callback.
 */
#include "world/spawning/UnitsCreationService.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/model/UnitModelController.h"
#include "world/ai/AIService.h"

Qel::Unit* UnitsCreationService::CreateUnit(std::string_view id, Team* team, int level,
                                            const UnitAIController* aiController, glm::vec3 position,
                                            glm::quat rotation, const SpawnCallback& spawnCallback) const {
    Qel::Unit* unit = CreateBody(id, nullptr, team, level, position, rotation);
    AIService::MakeUnitAI(unit, aiController);
    // The callback comes after the AI, so it can look up the unit's controller, as a tower defense
    // wave does to hand over its path points.
    if (unit && spawnCallback)
        spawnCallback(*unit);
    return unit;
}

Qel::Unit* UnitsCreationService::CreateBody(std::string_view id, const UnitModelController* model, Team* team,
                                            int level, glm::vec3 position, glm::quat rotation) const {
    const UnitDef* def = _definitions->UnitDefDict.Find(id);
    if (!def) {
        Log::Error("There is no unit '{}' to create", id);
        return nullptr;
    }

    using namespace ResourcePath::Units;
    const auto* base = _resourceLoader->LoadResource<Qel::Unit>(GetBaseTemplatePath(def->BasePrefabName));
    // A model given by the caller wins, and the definition's is then not loaded.
    if (!model)
        model = _resourceLoader->LoadResource<UnitModelController>(GetModelPath(def->ModelFilename));
    Qel::Unit* unit = Qel::Unit::Create(base, *def, model, team, position, rotation);
    if (unit) {
        unit->SetLevel(level);
        unit->Object().SetName(def->Id);
    }
    return unit;
}
