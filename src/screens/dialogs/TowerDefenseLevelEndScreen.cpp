#include "screens/dialogs/TowerDefenseLevelEndScreen.h"

#include "core/di/ContainerHolder.h"
#include "world/night/PathGuards.h"
#include "world/night/TowerDefenseService.h"

void TowerDefenseLevelEndScreen::Setup(bool success) const {
    _successContainer->SetActive(success);
    _failContainer->SetActive(!success);
    if (!success && _failHint)
        _failHint->SetKey(FailHintKey());
}

std::string TowerDefenseLevelEndScreen::FailHintKey() {
    const std::optional<PathGuards> guards = PathGuards::OfCamp();
    const auto nights = Resolve<TowerDefenseService>();
    if (!guards || !nights || !guards->HasAnyTower())
        return "ui/levelEnd/FailHint";
    // The loss has set the camp back to the night before at most, and its paths are the ones now lit: the
    // advice is for the night that comes next.
    for (const std::string& path : guards->PathsOf(nights->CurrentLevel(), nights->CurrentSubLevel())) {
        if (!guards->IsGuarded(path))
            return "ui/levelEnd/FailHintUnguarded/" + std::string(NameOf(guards->SideOf(path)));
    }
    return "ui/levelEnd/FailHintStronger";
}
