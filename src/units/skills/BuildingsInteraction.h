#pragma once

#include "units/skills/ActiveSkill.h"

class UserUnitController;

// Throws the hero's resources into the building he is focused on. It acts at once, with no cost, no
// animation and no cooldown.
class BuildingsInteraction final : public ActiveSkill {
public:
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_UserUnitController", &BuildingsInteraction::_userUnitController)};
    }

private:
    void OnCreate() override;
    void BeginScenario() override { Cast(); }
    void Cast() override;

    Ref<UserUnitController> _userUnitController;
};
