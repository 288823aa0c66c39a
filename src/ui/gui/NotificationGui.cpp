/*
 * Queues pop-ups by screen class and presents them one at a time. Show creates an inactive copy,
 * files it under its class and asks ShowNext for a turn; Close destroys a copy and asks again.
 * Both rely on _activeScreen, which marks the place as taken until that screen is gone.
 */
#include "ui/gui/NotificationGui.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/Scene.h"
#include "ui/gui/CanvasGroupFader.h"
#include "ui/gui/Gui.h"
#include "ui/gui/ScreenTemplates.h"

namespace {

// A screen marked for destruction counts as gone even while the reference still holds, which lets
// Close move on right after Destroy.
bool IsGone(const Ref<SceneObject>& screen) {
    return !screen || screen->IsBeingDestroyed();
}

} // namespace

SceneObject* NotificationGui::Show(ScreenClass screenClass) {
    SceneObject* screen = CreateScreen(screenClass.Name());
    if (screen) {
        _dict[screenClass.Type].emplace_back(screen);
        ShowNext(screenClass.Type);
    }
    return screen;
}

void NotificationGui::OnCreate() {
    BuildUp(this);
}

void NotificationGui::ShowNext(std::type_index screenClass) {
    if (!IsGone(_activeScreen))
        return;

    if (Queue* queue = _dict.Find(screenClass)) {
        // Close may have destroyed copies that were still waiting, so they are dropped before the
        // front one is dereferenced.
        std::erase_if(*queue, IsGone);
        if (!queue->empty()) {
            SceneObject& next = *queue->front();
            // Popped before Present, because a notification that closes itself on being enabled
            // re-enters ShowNext, which may remove this very queue.
            queue->pop_front();
            Present(next);
            return;
        }
        _dict.Remove(screenClass);
        SetDimmed(false);
    }
    // The emptied class is already out of _dict, so the recursion ends with a screen presented or
    // with no class left.
    if (!_dict.empty())
        ShowNext(_dict.begin()->first);
}

SceneObject* NotificationGui::CreateScreen(const std::string& name) const {
    SceneObject* screen = InstantiateScreen(name, _gui->PopUpCanvas().Object());
    if (screen)
        screen->SetActive(false);
    return screen;
}

void NotificationGui::Close(SceneObject& screen, std::type_index screenClass) {
    Destroy(screen);
    ShowNext(screenClass);
}

std::vector<Component*> NotificationGui::GetQueued(ScreenClass screenClass) const {
    const Queue* waiting = _dict.Find(screenClass.Type);
    if (!waiting)
        return {};

    Queue screens = *waiting;
    // The shown screen may be of another class; FindOn then gives null and the loop leaves it out.
    screens.push_back(_activeScreen);
    std::vector<Component*> found;
    for (const Ref<SceneObject>& screen : screens) {
        if (Component* component = IsGone(screen) ? nullptr : screenClass.FindOn(*screen))
            found.push_back(component);
    }
    return found;
}

void NotificationGui::Present(SceneObject& screen) {
    _activeScreen = &screen;
    screen.SetAsLastSibling();
    SetDimmed(true);
    // Last of all, because the notification may close itself as soon as it is enabled.
    screen.SetActive(true);
}

void NotificationGui::SetDimmed(bool dimmed) const {
    CanvasGroupFader& background = *_gui->PopUpBackgroundInstance();
    background.SetActive(dimmed);
    if (dimmed)
        background.Object().SetAsLastSibling();
    else
        background.Object().SetSiblingIndex(0);
}
