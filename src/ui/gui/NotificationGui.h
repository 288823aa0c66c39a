#pragma once

#include "base/OrderedMap.h"
#include "ui/gui/IGui.h"

#include <deque>

class Gui;

// Shows notifications one at a time on the pop-up canvas, above the dimmed background. Each is a fresh
// copy of the template "Screens/<class>", which the screen manager does not list. They wait in one
// queue a class, and a class is served until its queue runs empty.
class NotificationGui : public Component {
public:
    // Null when there is no such template.
    SceneObject* Show(ScreenClass screenClass);

    template <typename T>
    T* Show() {
        const SceneObject* screen = Show(ScreenClass::Of<T>());
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    // Destroys a notification, be it shown or still waiting.
    template <typename T>
    void Close(T& screen) {
        Close(screen.Object(), typeid(T));
    }

    // Those that wait, in order, and then the one that is shown.
    template <typename T>
    std::vector<T*> GetQueued() const {
        return SceneObject::Only<T>(GetQueued(ScreenClass::Of<T>()));
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_gui", &NotificationGui::_gui)};
    }

protected:
    void OnCreate() override;
    // Prefers that class. Does nothing while a notification is shown.
    virtual void ShowNext(std::type_index screenClass);

private:
    using Queue = std::deque<Ref<SceneObject>>;

    SceneObject* CreateScreen(const std::string& name) const;
    void Close(SceneObject& screen, std::type_index screenClass);
    std::vector<Component*> GetQueued(ScreenClass screenClass) const;
    void Present(SceneObject& screen);
    void SetDimmed(bool dimmed) const;

    OrderedMap<std::type_index, Queue> _dict;
    Ref<Gui> _gui;
    Ref<SceneObject> _activeScreen;
};
