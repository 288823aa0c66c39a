#pragma once

#include "units/skills/ActiveSkill.h"

// Throws the hero's resources into the building he is focused on. It acts at once, with no cost, no
// animation and no cooldown.
class BuildingsInteraction final : public ActiveSkill {
private:
    void BeginScenario() override { Cast(); }
};
