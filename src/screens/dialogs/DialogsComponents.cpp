/*
 * Puts the components of the dialogs, ads, rating and tutorial into the registry, each under a
 * string name. The concrete types are known here, so the caller needs nothing but the one function
 * and a registry.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/ads/AdsManager.h"
#include "screens/dialogs/GameOverScreen.h"
#include "screens/dialogs/SettingsBtn.h"
#include "screens/dialogs/SettingsDialog.h"
#include "screens/dialogs/TowerDefenseLevelEndScreen.h"
#include "screens/dialogs/UIManager.h"
#include "screens/rating/RateUsButton.h"
#include "screens/rating/RateUsScreen.h"
#include "screens/tutorial/TutorialDialog.h"
#include "screens/tutorial/TutorialSteps.h"

void RegisterDialogsComponents(ComponentRegistry& registry) {
    // Only the ads manager is given the Manager creation priority; the other components here take
    // the default. GameOverScreen lists it as a dependency.
    registry.Add<AdsManager>("AdsManager", CreationPriority::Manager);

    registry.Add<GameOverScreen>("GameOverScreen");
    registry.Add<SettingsBtn>("SettingsBtn");
    registry.Add<SettingsDialog>("SettingsDialog");
    registry.Add<TowerDefenseLevelEndScreen>("TowerDefenseLevelEndScreen");
    registry.Add<UIManager>("UIManager");

    registry.Add<RateUsButton>("RateUsButton");
    registry.Add<RateUsScreen>("RateUsScreen");

    registry.Add<TutorialDialog>("TutorialDialog");
    // The base step is registered as a component in its own right, next to the more specific ones.
    registry.Add<TutorialStep>("TutorialStep");
    registry.Add<TutorialStepFinishedWave>("TutorialStepFinishedWave");
    registry.Add<TutorialStepIntroduction>("TutorialStepIntroduction");
}
