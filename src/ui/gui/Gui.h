#pragma once

#include "base/Event.h"
#include "ui/gui/CanvasSetup.h"
#include "ui/gui/IGui.h"

class Camera;
class CanvasGroupFader;

// One instantiated screen, or an entry of the history.
struct GuiScreenData {
    std::string Name;
    GuiScreenType Type;
    ::ScreenClass ScreenClass;
    Ref<::SceneObject> SceneObject;
    Ref<Component> Screen;
    int SerialNumber = 0;

    bool IsVisible() const { return SceneObject && SceneObject->IsActive(); }
};

// The screen manager. It owns every screen and keeps them in drawing order: by kind, and the newest
// last within a kind. The newest visible dialog is lifted onto a canvas of its own, above a dimmed
// background. It lasts as long as the game, and so do its screens.
class Gui : public Component, public IGui {
public:
    // The component that was on top, if any, and the new one. Only for the kinds that replace each other.
    Event<Component*, Component*> OnChangeScreen;
    Event<SceneObject&, ScreenEvent> OnScreenEvent;
    Event<> BackButtonPressed;

    using IGui::Close;
    using IGui::Hide;
    using IGui::Show;

    SceneObject* Show(const std::string& name, ScreenClass screenClass, GuiScreenType type,
                      bool preload) override;
    SceneObject* Find(std::string_view name) const override;
    void Hide(SceneObject& screen, bool preload = false) override;
    void Close(SceneObject& screen) override;
    void CloseAllWindows();

    Component* TopScreen() const override;
    Component* TopDialog() const override { return TopScreenOfType(GuiScreenType::Dialog); }
    Component* TopOverlay() const { return TopScreenOfType(GuiScreenType::Overlay); }
    Component* TopScreenOfType(GuiScreenType type) const;
    bool AnyVisibleDialog() const override { return TopVisible(GuiScreenType::Dialog); }
    bool IsLoading() const { return TopVisible(GuiScreenType::Loading); }

    template <typename T>
    bool IsScreenActive() const {
        const T* screen = Get<T>();
        return screen && screen->Object().IsActive();
    }

    // Draws this screen above all others, whatever its kind. It is shown if it never was.
    template <typename T>
    void FocusScreen() {
        T* screen = Get<T>();
        _focusedScreen = screen ? screen : Show<T>();
        SortScreens();
    }
    void ResetFocusScreen(bool sort);

    // The history, of screens of the kind Screen.
    void GoBack() override;
    // The name of the screen that GoBack would show, or an empty text.
    std::string GetPreviousScreen() const;
    // Keeps screens of this class out of the history.
    void Ignore(std::type_index screenClass) { _dontStack.push_back(screenClass); }
    void ClearSemiBattleScreenIfExists();

    // Both are made at their first use.
    ::Canvas& Canvas();
    ::Canvas& PopUpCanvas();
    const Ref<Camera>& UiCamera() const { return _uiCam; }
    const Ref<CanvasGroupFader>& PopUpBackgroundInstance() const { return _popUpBackgroundInstance; }

    static constexpr auto Fields(auto field) {
        using S = Gui;
        return std::tuple{field("_useTweenToSwitchScreen", &S::_useTweenToSwitchScreen),
                          field("_popUpBackground", &S::_popUpBackground),
                          field("_optionalPopUpBackgroundSetup", &S::_optionalPopUpBackgroundSetup),
                          field("_canvasTemplate", &S::_canvasTemplate),
                          field("_optionalCanvasSetup", &S::_optionalCanvasSetup),
                          field("_forceCreateCanvas", &S::_forceCreateCanvas),
                          field("_overrideSortingOrder", &S::_overrideSortingOrder),
                          field("_semiBattleScreens", &S::_semiBattleScreens),
                          field("_rootScreens", &S::_rootScreens),
                          field("_cameraTemplate", &S::_cameraTemplate),
                          field("_particlesCameraTemplate", &S::_particlesCameraTemplate)};
    }

private:
    void OnCreate() override;

    std::optional<GuiScreenData> Reuse(const std::string& name, ScreenClass screenClass, GuiScreenType type);
    std::optional<GuiScreenData> Load(const std::string& name, ScreenClass screenClass, GuiScreenType type);
    void SendScreenEvent(SceneObject& screen, ScreenEvent event);
    void SetAlphaShown(SceneObject& screen, bool shown) const;
    const GuiScreenData* TopVisible(GuiScreenType type) const;

    void AddToStack(const GuiScreenData& entry);
    void DropRepeatedTop();

    void SortScreens();
    void ArrangeScreens();
    void LiftTopDialog();
    ::Canvas& MakeNewCanvas() const;

    bool _useTweenToSwitchScreen = false;
    Ref<CanvasGroupFader> _popUpBackground;
    PopUpBackgroundSetup _optionalPopUpBackgroundSetup;
    Ref<::Canvas> _canvasTemplate;
    CanvasSetup _optionalCanvasSetup;
    bool _forceCreateCanvas = false;
    bool _overrideSortingOrder = true;
    std::vector<std::string> _semiBattleScreens{"PvpOpponentsScreen", "FixtureListScreen",
                                                "RegistrationScreen", "Matchmaking2", "MapScreen"};
    // Showing one of these clears the history.
    std::vector<std::string> _rootScreens{"MainMenuScreen", "RegistrationScreen"};
    Ref<Camera> _cameraTemplate;
    Ref<Camera> _particlesCameraTemplate;

    std::vector<std::type_index> _dontStack;
    std::vector<GuiScreenData> _screens;
    std::vector<GuiScreenData> _stack;
    Ref<CanvasGroupFader> _popUpBackgroundInstance;
    Ref<::Canvas> _canvas;
    Ref<::Canvas> _popUpCanvas;
    Ref<Camera> _uiCam;
    Ref<Component> _focusedScreen;
    int _serialNumberCounter = 0;
    bool _isFirstScreen = true;
};
