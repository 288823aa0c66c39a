/*
 * Passes the skill and perk meta rows to their classes, which requires the definitions to be
 * registered beforehand.
 */
#include "startup/tasks/TaskInitTraits.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "units/perks/Perk.h"
#include "units/skills/Skill.h"

void TaskInitTraits::AutoCompletedRun() {
    const std::shared_ptr<Definitions> definitions = Resolve<Definitions>();
    Skill::InitizalizeMeta(definitions->SkillMetaDefs);
    Perk::InitizalizeMeta(definitions->PerkMetaDefs);
}
