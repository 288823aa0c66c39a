/*
 * Brings up the screen manager, makes it resolvable as both Gui and IGui, and puts the permanent
 * screens on it.
 */
#include "startup/tasks/GUIInitilizationTask.h"

#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "screens/dialogs/UIManager.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/markers/MarkerCanvas.h"
#include "ui/gui/Gui.h"

void GUIInitilizationTask::AutoCompletedRun() {
    Container& container = ContainerHolder::Container();
    ContainerExtensions::RegisterSceneSingleton<Gui>(container, Lifespan::Persistent);
    container.RegisterCustom<IGui>([] { return Resolve<Gui>(); });

    // Resolving creates the manager. The steps below all work on it, so a null result ends the
    // task here.
    const Ref<Gui> gui = container.Resolve<Gui>();
    if (!gui)
        throw std::runtime_error("The screen manager could not be created");
    gui->Show<MarkerCanvas>(GuiScreenType::Permanent);
    gui->Show<FloatingTextsSystem>(GuiScreenType::Permanent);
    gui->Object().AddComponent<UIManager>();
}
