#pragma once

#include "units/skills/Skill.h"

// A skill that is never cast and only carries parameters.
class PassiveSkill : public Skill {
public:
    // Throws when the skill was made from a row of the other table.
    const PassiveSkillDef& Def() const { return dynamic_cast<const PassiveSkillDef&>(CommonDef()); }
};
