/*
 * Looks each frame for a new path without a tower in the coming night, and shows or hides the
 * warning panel and the pin to match. Find works out the answer from the current state alone, and
 * Show applies it, so nothing has to be told when a tower is built or a night starts.
 */
#include "screens/controls/NewPathWarning.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/Scene.h"
#include "screens/markers/kinds/PointerMarker.h"
#include "ui/localization/LocalizedLabels.h"
#include "world/buildings/TowerEntity.h"
#include "world/night/TowerDefenseService.h"

namespace {

// Over the plot's middle, where the pin's point lands.
constexpr glm::vec3 PinOffset{0, 0.8f, 0};

} // namespace

std::optional<NewPathWarning::Warning> NewPathWarning::Find() {
    const auto nights = Resolve<TowerDefenseService>();
    if (!nights || nights->LevelInProgress())
        return std::nullopt;
    const std::optional<PathGuards> guards = PathGuards::OfCamp();
    if (!guards)
        return std::nullopt;
    for (const std::string& path : guards->NewPathsOf(nights->CurrentLevel(), nights->CurrentSubLevel())) {
        // The first unguarded path wins; others are reported only once this one has a tower.
        if (!guards->IsGuarded(path))
            return Warning{path, guards->SideOf(path), guards->FreePlotBeside(path)};
    }
    return std::nullopt;
}

void NewPathWarning::OnCreate() {
    _panel->SetActive(false);
}

void NewPathWarning::OnDestroy() {
    // The pin is a copy made by Pin, so it does not go away with this component by itself.
    if (_plotPin)
        Destroy(*_plotPin);
}

void NewPathWarning::OnLateFrame() {
    Show(Find());
}

void NewPathWarning::Show(const std::optional<Warning>& warning) {
    _panel->SetActive(warning.has_value());
    // Calls Pin only if a pin exists or is needed, as Pin would otherwise create one just to hide
    // it.
    if (_plotPin || (warning && warning->Plot))
        Pin().SetActive(warning && warning->Plot);
    if (!warning)
        return;
    if (warning->Plot)
        Pin().SetPosition(warning->Plot->Object().Position() + PinOffset);
    const std::string key = "hud/NewPath/" + std::string(NameOf(warning->Side));
    // Show runs every frame, so the key is set only when the side differs.
    if (_text->Key() != key)
        _text->SetKey(key);
}

SceneObject& NewPathWarning::Pin() {
    // The HUD outlives a reload of the camp, and the pin goes with the camp.
    if (!_plotPin)
        _plotPin = &Instantiate(_plotPinTemplate->Object());
    return *_plotPin;
}
