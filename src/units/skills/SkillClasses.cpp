/*
 * Lists the classes a skill may have, pairing each name with its field table and a function that
 * adds the component to a scene object and returns it as a Skill.
 */
#include "units/skills/BuildingsInteraction.h"
#include "units/skills/IceTowerAttack.h"
#include "units/skills/PlainSkills.h"
#include "units/skills/TraitFields.h"
#include "units/skills/WhirlWind.h"

namespace {

template <typename T>
Skill::Class ClassOf(std::string_view name) {
    return {{name, Trait::FieldsOf<T>()},
            [](SceneObject& object) -> Skill& { return object.AddComponent<T>(); }};
}

} // namespace

std::span<const Skill::Class> Skill::Classes() {
    // Static, since the returned span and pointers taken into it must outlive the call.
    static const Class All[] = {
        ClassOf<BasicAttack>("BasicAttack"),       ClassOf<BuildingsInteraction>("BuildingsInteraction"),
        ClassOf<IceTowerAttack>("IceTowerAttack"), ClassOf<MeleeDamage>("MeleeDamage"),
        ClassOf<ProjectileCast>("ProjectileCast"), ClassOf<WhirlWind>("WhirlWind"),
        ClassOf<WorkSkill>("WorkSkill"),
    };
    return All;
}
