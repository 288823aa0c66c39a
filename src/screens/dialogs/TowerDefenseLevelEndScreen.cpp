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
    // A lost night is played again, so the current one is the night that was lost.
    for (const std::string& path : guards->PathsOf(nights->CurrentLevel(), nights->CurrentSubLevel())) {
        if (!guards->IsGuarded(path))
            return "ui/levelEnd/FailHintUnguarded/" + std::string(NameOf(guards->SideOf(path)));
    }
    return "ui/levelEnd/FailHintStronger";
}
