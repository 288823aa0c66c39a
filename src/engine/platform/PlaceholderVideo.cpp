/*
 * Plays a countdown in place of a rewarded video. Initialize, Load and Show do their work inside
 * Answer, which posts it to the main thread, so the listener is not called from within the call
 * itself. The order is Initialize, Load, then Show: Load fails until initialisation has been
 * answered, and Show fails for a placement that is not loaded.
 */
#include "engine/platform/PlaceholderVideo.h"

#include "engine/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

// The placeholder is stored in the options, so later calls find the same object with its loaded
// placements.
RewardedVideo& RewardedVideo::Current() {
    std::shared_ptr<RewardedVideo>& videos = PlatformSystem::Options().Videos;
    if (!videos)
        videos = std::make_shared<PlaceholderVideo>();
    return *videos;
}

Routine PlaceholderVideoScreen::Play(std::string placementId, Ref<RewardedVideoListener> listener) {
    _skip->OnClick.Subscribe(this, [this] { _isSkipped = true; });
    // Unscaled time keeps the countdown independent of the game's time scale. With 5 seconds in
    // all and 3.2 left, the bar is filled to 0.36 and the label shows 4.
    for (float left = _seconds; left > 0 && !_isSkipped; left -= Time::UnscaledDeltaTime()) {
        _progress->SetFillAmount(1 - left / _seconds);
        _countdown->SetText(std::to_string(int(std::ceil(left))));
        co_await NextFrame();
        // Adds to the flag instead of assigning it, so a click on the button during the frame is
        // kept.
        _isSkipped |= Input::WentDown(Key::Escape);
    }

    Destroy(Object());
    if (listener)
        listener->OnAdShowComplete(placementId,
                                   _isSkipped ? AdCompletionState::Skipped : AdCompletionState::Completed);
}

void PlaceholderVideo::Initialize(const std::string&, bool, Ref<RewardedVideoListener> listener) {
    Answer(listener, [=, this] {
        _isInitialized = true;
        listener->OnInitializationComplete();
    });
}

void PlaceholderVideo::Load(const std::string& placementId, Ref<RewardedVideoListener> listener) {
    Answer(listener, [=, this] {
        if (!_isInitialized)
            return listener->OnAdFailedToLoad(placementId, "NotInitialized",
                                              "Videos have not been initialised");
        _loaded.insert(placementId);
        listener->OnAdLoaded(placementId);
    });
}

void PlaceholderVideo::Show(const std::string& placementId, Ref<RewardedVideoListener> listener) {
    Answer(listener, [=, this] {
        const auto* original = Resources::Load<PlaceholderVideoScreen>(PlaceholderVideoScreen::TemplatePath);
        // Erasing uses up the placement. Loading it twice still allows one showing, since the set
        // holds it once; a missing template leaves it loaded.
        if (!original || _loaded.erase(placementId) == 0)
            return listener->OnAdShowFailure(placementId, "NotReady", "No video is loaded");

        PlaceholderVideoScreen& screen = Instantiate(*original);
        _screen = &screen;
        Scene::MakePersistent(screen.Object());
        listener->OnAdShowStart(placementId);
        screen.StartRoutine(screen.Play(placementId, listener));
    });
}

// Both are tested when the posted work runs, as either may have gone by then. With a null listener
// the whole answer is dropped, including its changes to the state here.
void PlaceholderVideo::Answer(Ref<RewardedVideoListener> listener, std::function<void()> answer) {
    Application::MainThread()->Post(
        [self = Ref<PlaceholderVideo>(this), listener, answer = std::move(answer)] {
            if (self && listener)
                answer();
        });
}
