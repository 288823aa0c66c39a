/*
 * Saves a PNG the first time a screen, the day or the night is seen. Look drives it: once a Gui is
 * registered it subscribes to the screen events, which put screens into a waiting list, and later
 * calls photograph those that have settled. Day and night are judged from the state of the camp,
 * while no dialog covers it.
 */
#include "playtest/Album.h"

#include "core/di/ContainerHolder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "playtest/bot/Camp.h"
#include "screens/dialogs/GameOverScreen.h"
#include "ui/gui/Gui.h"
#include "units/unit/GameUnit.h"
#include "world/night/TDLifeCycleService.h"

namespace {

// Seconds that a screen takes to appear, and the sun to rise.
constexpr double ScreenSettling = 0.6;
constexpr float MorningSettling = 10;
// The night is shown with a fight in it.
constexpr float FightInView = 5;

} // namespace

void Album::Look() {
    if (_folder.empty())
        return;
    if (!_gui && ContainerHolder::Container().IsRegistred<Gui>())
        WatchScreens();
    LookAtScreens();
    if (Camp::IsOpen() && !_gui->AnyVisibleDialog())
        LookAtCamp();
}

void Album::WatchScreens() {
    _gui = Resolve<Gui>();
    _gui->OnScreenEvent.Subscribe(this, [this](SceneObject& screen, ScreenEvent event) {
        if (event == ScreenEvent::Show)
            _appearing[screen.Name()] = {&screen, Time::UnscaledNow()};
    });
}

void Album::LookAtScreens() {
    // An entry leaves the list once its time is up, pictured or not: a screen shown at 10.0 is
    // looked at from 10.6, and one hidden by then gets no picture this time.
    std::erase_if(_appearing, [this](const auto& entry) {
        const auto& [screen, shownAt] = entry.second;
        if (Time::UnscaledNow() < shownAt + ScreenSettling)
            return false;
        if (screen && screen->IsActiveInHierarchy())
            TakeOnce(screen->template GetComponent<GameOverScreen>() ? "GameOverScreen" : entry.first);
        return true;
    });
}

void Album::LookAtCamp() {
    if (!Camp::IsNight() && Resolve<TDLifeCycleService>()->Timer() > MorningSettling)
        TakeOnce("Day");
    else if (Camp::IsNight() && Camp::NearestEnemy(Camp::Hero().Position(), FightInView))
        TakeOnce("Night");
}

void Album::TakeOnce(const std::string& name) {
    // The set refuses a name it already holds, which is what limits each to one picture.
    if (!_taken.insert(name).second)
        return;
    std::filesystem::create_directories(_folder);
    RenderSystem::Instance().Screenshot().WritePng(_folder / (name + ".png"));
}
