#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "ui/gui/GuiScreenType.h"

#include <cstdint>
#include <typeindex>

enum class ScreenEvent : uint8_t { Show = 1, Hide, ShowPreload, HidePreload, Close };

// For a screen's component that wants to hear of its own events.
class IScreen {
public:
    virtual void OnScreenEvent(ScreenEvent event) = 0;

protected:
    ~IScreen() = default;
};

// For a screen that decides for itself what going back means.
class IBackButtonOverride {
public:
    virtual void OnBackButtonPressed() = 0;

protected:
    ~IBackButtonOverride() = default;
};

// The class of a screen's main component.
struct ScreenClass {
    std::type_index Type;
    Component* (*FindOn)(const SceneObject& object);

    template <typename T>
    static ScreenClass Of() {
        return {typeid(T), [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); }};
    }

    // What the class is registered as, and so the name of its usual template.
    const std::string& Name() const { return ComponentName(Type); }
};

// Shows and hides screens. A screen is the template "Screens/<name>"; unless a name is given it is
// that of the screen's component class. Hiding keeps the screen for the next time, closing destroys it.
// `preload` changes only which ScreenEvent is sent.
class IGui {
public:
    // Null when there is no such template.
    virtual SceneObject* Show(const std::string& name, ScreenClass screenClass, GuiScreenType type,
                              bool preload) = 0;
    // The first screen of that name, shown or hidden, or null.
    virtual SceneObject* Find(std::string_view name) const = 0;
    virtual void Hide(SceneObject& screen, bool preload = false) = 0;
    virtual void Close(SceneObject& screen) = 0;
    virtual void GoBack() = 0;

    // The main components of the topmost visible ones, or null.
    virtual Component* TopDialog() const = 0;
    virtual Component* TopScreen() const = 0;
    virtual bool AnyVisibleDialog() const = 0;

    template <typename T>
    T* Show(GuiScreenType type = GuiScreenType::Screen, bool preload = false) {
        return Show<T>(ComponentName(typeid(T)), type, preload);
    }

    template <typename T>
    T* Show(const std::string& name, GuiScreenType type = GuiScreenType::Screen, bool preload = false) {
        const SceneObject* screen = Show(name, ScreenClass::Of<T>(), type, preload);
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    Component* Show(ScreenClass screenClass, GuiScreenType type = GuiScreenType::Screen,
                    bool preload = false) {
        const SceneObject* screen = Show(screenClass.Name(), screenClass, type, preload);
        return screen ? screenClass.FindOn(*screen) : nullptr;
    }

    template <typename T>
    T* Get(std::string_view name = ComponentName(typeid(T))) const {
        const SceneObject* screen = Find(name);
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    template <typename T>
    void Hide(bool preload = false) {
        if (T* screen = Get<T>())
            Hide(screen->Object(), preload);
    }

    template <typename T>
    void Close() {
        if (T* screen = Get<T>())
            Close(screen->Object());
    }

protected:
    ~IGui() = default;
};
