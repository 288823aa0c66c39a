#pragma once

#include "units/skills/BasicAttack.h"

// Wounds every enemy within the attack's range at once. The frost on them is only for show.
class IceTowerAttack final : public BasicAttack {
private:
    void Cast() override;
    void SpawnFreezeEffect(Qel::Unit& unit) const;
};
