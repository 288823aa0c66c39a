/*
 * Keeps two lists: _screens holds the instantiated screens, hidden ones included, and _stack holds
 * the history that GoBack walks. Show hides the screen it replaces, reuses a listed one or loads a
 * new one, records it in the history and sends its event. Show, Hide and Close all finish by way
 * of SortScreens, which sorts the list, copies that order to the siblings and places the top
 * dialog and the background. Searches for a top screen run from the end of _screens and so rely on
 * that order.
 */
#include "ui/gui/Gui.h"

#include "base/Log.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "ui/gui/CanvasGroupFader.h"
#include "ui/gui/ScreenTemplates.h"

#include <algorithm>

// Showing, hiding and moving a screen run its callbacks, and those may call the manager again. So
// nothing here holds an iterator or a pointer into the lists across such a call.

namespace {

constexpr int PopUpSortOrderStep = 10;

// Showing one of these two kinds hides the current top screen of either kind and raises
// OnChangeScreen.
bool ReplacesTopScreen(GuiScreenType type) {
    return type == GuiScreenType::Screen || type == GuiScreenType::InBattleScreen;
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

void PutOnTop(SceneObject& object, Canvas& canvas) {
    object.SetParent(&canvas.Object(), Keep::Local);
    object.SetAsLastSibling();
}

Camera& GiveCamera(Canvas& canvas, const Camera& original) {
    Camera& camera = Instantiate(original);
    Scene::MakePersistent(camera.Object());
    canvas.WorldCamera = &camera;
    canvas.Mode = CanvasMode::Camera;
    return camera;
}

// Considers only active root objects on the "UI" layer that carry the canvas themselves, and takes
// the first.
Canvas* FindSceneCanvas() {
    for (SceneObject* root : Scene::Roots()) {
        Canvas* canvas = root->IsActive() ? root->GetComponent<Canvas>() : nullptr;
        if (canvas && root->Layer() == FindLayer("UI"))
            return canvas;
    }
    return nullptr;
}

} // namespace

void Gui::OnCreate() {
    _popUpBackgroundInstance =
        _popUpBackground ? &Instantiate(*_popUpBackground)
                         : &PopUpBackgroundBuilder::MakePopUpBackground(_optionalPopUpBackgroundSetup);
    // The background must exist before the first sort, which dereferences it.
    PutOnTop(_popUpBackgroundInstance->Object(), Canvas());
    SortScreens();
    // The sort has only started a fade out. This sets the alpha to 0 at once, so the background is
    // not seen at the start.
    _popUpBackgroundInstance->SetActiveNow(false);
    if (_cameraTemplate)
        _uiCam = &GiveCamera(Canvas(), *_cameraTemplate);
}

SceneObject* Gui::Show(const std::string& name, ScreenClass screenClass, GuiScreenType type, bool preload) {
    // Held as a Ref because the callbacks run by Hide may destroy this screen before
    // OnChangeScreen is raised.
    const Ref<Component> previous = TopScreen();
    // Asking for the class that is already on top returns that screen without any event or entry
    // in the history.
    if (type == GuiScreenType::Screen && previous && screenClass.Type == typeid(*previous.Get()))
        return &previous->Object();
    if (previous && ReplacesTopScreen(type))
        Hide(previous->Object(), preload);

    std::optional<GuiScreenData> shown = Reuse(name, screenClass, type);
    if (!shown)
        shown = Load(name, screenClass, type);
    if (!shown || !shown->SceneObject)
        return nullptr;

    SceneObject& screen = *shown->SceneObject;
    AddToStack(*shown);
    SendScreenEvent(screen, preload ? ScreenEvent::ShowPreload : ScreenEvent::Show);
    // A reused dialog may still sit on the pop-up canvas. It returns to the main one, and the sort
    // lifts it again if it is on top.
    screen.SetParent(&Canvas().Object(), Keep::Local);
    SortScreens();
    if (ReplacesTopScreen(type))
        OnChangeScreen.Raise(previous.Get(), shown->Screen.Get());
    // Hide has set the alpha of a hidden screen to 0 in this mode, so it must be restored here.
    // The very first screen has not been through Hide and is left as it is.
    if (_useTweenToSwitchScreen && !std::exchange(_isFirstScreen, false))
        SetAlphaShown(screen, true);
    return &screen;
}

std::optional<GuiScreenData> Gui::Reuse(const std::string& name, ScreenClass screenClass,
                                        GuiScreenType type) {
    const auto listed = std::ranges::find_if(_screens, [&](const GuiScreenData& screen) {
        // Where duplicates are allowed, a visible screen is passed over and a second one gets
        // loaded, while a hidden one is still reused.
        return screen.SceneObject && screen.Name == name && !(type.AllowDuplicates && screen.IsVisible());
    });
    if (listed == _screens.end())
        return std::nullopt;

    listed->Type = type;
    // A fresh number makes the reused screen the newest of its kind, so it sorts last there.
    listed->SerialNumber = ++_serialNumberCounter;
    SceneObject& screen = *listed->SceneObject;
    // Copied before the activation, whose callbacks may reorder the list and leave the iterator
    // pointing at another screen.
    GuiScreenData entry{name, type, screenClass, &screen, screenClass.FindOn(screen), listed->SerialNumber};
    screen.SetActive(true);
    return entry;
}

std::optional<GuiScreenData> Gui::Load(const std::string& name, ScreenClass screenClass, GuiScreenType type) {
    SceneObject* screen = InstantiateScreen(name, Canvas().Object());
    if (!screen)
        return std::nullopt;
    _screens.push_back(
        {name, type, screenClass, screen, screenClass.FindOn(*screen), ++_serialNumberCounter});
    return _screens.back();
}

// Finds hidden screens too. Of several with the same name, the first in drawing order is returned.
SceneObject* Gui::Find(std::string_view name) const {
    const auto listed = std::ranges::find(_screens, name, &GuiScreenData::Name);
    return listed != _screens.end() ? listed->SceneObject.Get() : nullptr;
}

void Gui::Hide(SceneObject& screen, bool preload) {
    // Sent while the screen is still active. The screen stays listed afterwards, so that Reuse can
    // bring it back.
    SendScreenEvent(screen, preload ? ScreenEvent::HidePreload : ScreenEvent::Hide);
    if (_useTweenToSwitchScreen)
        SetAlphaShown(screen, false);
    screen.SetActive(false);
    SortScreens();
}

void Gui::Close(SceneObject& screen) {
    // Taken off the list before the event, so a listener that closes the same screen again causes
    // no second event. The history keeps its entry, from which GoBack can load the screen anew.
    if (std::erase_if(_screens, [&](const GuiScreenData& listed) { return listed.SceneObject == &screen; })) {
        SendScreenEvent(screen, ScreenEvent::Close);
        Destroy(screen);
    }
    SortScreens();
}

void Gui::CloseAllWindows() {
    // Works on a copy because Close erases from the list. Screens opened by the callbacks are not
    // in the copy and stay open.
    for (const GuiScreenData& listed : std::vector(_screens)) {
        if (listed.SceneObject)
            Close(*listed.SceneObject);
    }
}

void Gui::SendScreenEvent(SceneObject& screen, ScreenEvent event) {
    if (auto* listener = screen.GetComponent<IScreen>())
        listener->OnScreenEvent(event);
    OnScreenEvent.Raise(screen, event);
}

void Gui::SetAlphaShown(SceneObject& screen, bool shown) const {
    AlphaGroup& group = screen.GetOrAddComponent<AlphaGroup>();
    // A screen with an alpha of 0 must not catch the pointer either.
    group.Interactable = group.BlocksHits = shown;
    group.SetAlpha(shown ? 1 : 0);
}

Component* Gui::TopScreen() const {
    const auto top = std::find_if(_screens.rbegin(), _screens.rend(), [](const GuiScreenData& screen) {
        return ReplacesTopScreen(screen.Type) && screen.IsVisible();
    });
    return top != _screens.rend() ? top->Screen.Get() : nullptr;
}

Component* Gui::TopScreenOfType(GuiScreenType type) const {
    const GuiScreenData* top = TopVisible(type);
    return top ? top->Screen.Get() : nullptr;
}

const GuiScreenData* Gui::TopVisible(GuiScreenType type) const {
    const auto top = std::find_if(_screens.rbegin(), _screens.rend(), [&](const GuiScreenData& screen) {
        return screen.Type == type && screen.IsVisible();
    });
    return top != _screens.rend() ? &*top : nullptr;
}

void Gui::ResetFocusScreen(bool sort) {
    _focusedScreen = nullptr;
    if (sort)
        SortScreens();
}

void Gui::GoBack() {
    if (_stack.size() < 2)
        return;
    // An override takes over completely: the history stays as it is and no screen is shown.
    if (const auto handler = _stack.back().Screen.As<IBackButtonOverride>()) {
        handler->OnBackButtonPressed();
        return;
    }
    _stack.pop_back();
    // A copy, because Show changes the history. From A, B the pop leaves A, Show pushes A once
    // more, and DropRepeatedTop reduces A, A to A.
    const GuiScreenData previous = _stack.back();
    Show(previous.Name, previous.ScreenClass, previous.Type, false);
}

std::string Gui::GetPreviousScreen() const {
    return _stack.size() < 2 ? "" : _stack[_stack.size() - 2].Name;
}

void Gui::ClearSemiBattleScreenIfExists() {
    std::erase_if(_stack,
                  [this](const GuiScreenData& entry) { return Contains(_semiBattleScreens, entry.Name); });
    // Taking MapScreen out of A, MapScreen, A leaves A twice on top, and one of them has to go.
    DropRepeatedTop();
}

void Gui::AddToStack(const GuiScreenData& entry) {
    if (!entry.Type.Stackable || Contains(_dontStack, entry.ScreenClass.Type))
        return;
    // Cleared before the push, so a root screen becomes the oldest entry and GoBack cannot go past
    // it.
    if (Contains(_rootScreens, entry.Name))
        _stack.clear();
    _stack.push_back(entry);
    DropRepeatedTop();
}

void Gui::DropRepeatedTop() {
    if (_stack.size() >= 2 && _stack.back().Name == GetPreviousScreen())
        _stack.pop_back();
}

void Gui::SortScreens() {
    // A failure is logged and goes no further, so the Show, Hide or Close that asked for the sort
    // can still finish.
    try {
        ArrangeScreens();
        SceneObject& background = _popUpBackgroundInstance->Object();
        if (AnyVisibleDialog()) {
            LiftTopDialog();
            // The top dialog now sits on the pop-up canvas, so the background covers all that is
            // left on the main one, older dialogs included.
            background.SetAsLastSibling();
        } else {
            background.SetSiblingIndex(0);
        }
        // Fades in or out as needed. Repeating the call during a fade does not restart it, since
        // only an inactive object begins from 0.
        _popUpBackgroundInstance->SetActive(AnyVisibleDialog());
    } catch (const std::exception& error) {
        Log::Error("Unable to sort screens: {}", error.what());
    }
}

void Gui::ArrangeScreens() {
    // Compares the focus first, then the order of the kind, then the age. Of (false, 1, 7),
    // (false, 2, 3) and (true, 1, 2) the last is drawn on top, because false sorts before true.
    std::ranges::sort(_screens, {}, [this](const GuiScreenData& screen) {
        return std::tuple(_focusedScreen && screen.Screen == _focusedScreen, screen.Type.Order,
                          screen.SerialNumber);
    });
    for (const GuiScreenData& screen : std::vector(_screens)) {
        if (!screen.IsVisible())
            continue;
        // A dialog that is no longer the newest visible one goes back to the main canvas, below
        // the background.
        if (screen.Type == GuiScreenType::Dialog &&
            screen.SceneObject != TopVisible(screen.Type)->SceneObject)
            screen.SceneObject->SetParent(&Canvas().Object(), Keep::Local);
        // Moving each screen to the end in turn gives the siblings the order of the list.
        screen.SceneObject->SetAsLastSibling();
    }
}

void Gui::LiftTopDialog() {
    // The tooltip comes second, so it ends up above the dialog on the shared canvas.
    for (const GuiScreenType type : {GuiScreenType::Dialog, GuiScreenType::Tooltip}) {
        ::Canvas& canvas = PopUpCanvas();
        if (const GuiScreenData* top = TopVisible(type))
            PutOnTop(*top->SceneObject, canvas);
    }
}

Canvas& Gui::Canvas() {
    if (!_canvas) {
        ::Canvas* found = _forceCreateCanvas ? nullptr : FindSceneCanvas();
        _canvas = found ? found : &MakeNewCanvas();
        Scene::MakePersistent(_canvas->Object());
        if (_canvas->WorldCamera)
            Scene::MakePersistent(_canvas->WorldCamera->Object());
    }
    return *_canvas;
}

Canvas& Gui::PopUpCanvas() {
    if (!_popUpCanvas) {
        _popUpCanvas = &MakeNewCanvas();
        // Raises it above the main canvas: with the default setup 100 becomes 110.
        if (_overrideSortingOrder)
            _popUpCanvas->SortOrder += PopUpSortOrderStep;
        if (_particlesCameraTemplate)
            GiveCamera(*_popUpCanvas, *_particlesCameraTemplate);
        Scene::MakePersistent(_popUpCanvas->Object());
    }
    return *_popUpCanvas;
}

Canvas& Gui::MakeNewCanvas() const {
    return _canvasTemplate ? Instantiate(*_canvasTemplate)
                           : CanvasBuilder::CreateCanvas(_optionalCanvasSetup);
}
