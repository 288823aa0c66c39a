/*
 * Keeps one menu controller, made on demand, and fills it with four sample tabs. The test
 * component adds its tabs on creation and takes them back on destruction, so the menu holds no
 * callbacks to it afterwards. The tabs' contents are drawn only when someone raises their
 * callbacks.
 */
#include "screens/debug/DebugMenu.h"

#include "engine/scene/Scene.h"
#include "screens/debug/DebugGui.h"

namespace DebugMenu {
namespace {

Global<Ref<DebugMenuController>> instance;

} // namespace

DebugMenuController& DebugMenuController::Instance() {
    // Makes a new controller if the reference is empty, which is the case at first use.
    if (!Exists()) {
        SceneObject& object = Scene::CreateObject("DebugMenuController");
        Scene::MakePersistent(object);
        *instance = &object.AddComponent<DebugMenuController>();
    }
    return **instance;
}

bool DebugMenuController::Exists() {
    return instance->Get() != nullptr;
}

void DebugMenuTest::OnCreate() {
    // The tab names are fixed, so a second instance gets no tabs while the first one's are still
    // there.
    DebugMenuController& menu = DebugMenuController::Instance();
    menu.AddMenuTab("Menu Tab 1", this, &DebugMenuTest::DrawTextField);
    menu.AddMenuTab("Menu Tab 2", this, &DebugMenuTest::DrawFailure);
    menu.AddMenuTab("Menu Tab 3", this, &DebugMenuTest::DrawPicture);
    menu.AddMenuTab("Menu Tab 4", this, &DebugMenuTest::DrawNumbers);
}

void DebugMenuTest::OnDestroy() {
    // While the game quits, asking for the menu could make a new one.
    if (!DebugMenuController::Exists())
        return;
    using S = DebugMenuTest;
    // Tabs are removed by owner and method, so this list must match the methods added in OnCreate.
    for (const auto draw : {&S::DrawTextField, &S::DrawFailure, &S::DrawPicture, &S::DrawNumbers})
        DebugMenuController::Instance().RemoveMenuTab(this, draw);
}

void DebugMenuTest::DrawTextField() {
    // The field keeps no text itself: the result is stored and passed in again at the next draw.
    _text1 = DebugGui::TextField(_text1);
}

void DebugMenuTest::DrawFailure() {
    throw std::runtime_error("Test message!");
}

void DebugMenuTest::DrawPicture() {
    DebugGui::Picture(_texture, {100, 100});
}

void DebugMenuTest::DrawNumbers() {
    for (int number = 0; number < 100; ++number)
        DebugGui::Text(std::to_string(number));
}

} // namespace DebugMenu
