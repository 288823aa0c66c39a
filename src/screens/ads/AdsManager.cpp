/*
 * Loads a rewarded video, shows it and reports how it ended. Answers from the video service that
 * lead to game code are queued by Post under a lock, and OnFrame runs them on the component's own
 * thread. Only the ready flag is set directly, which is why it is atomic. Each ending goes through
 * Finish, which asks for the next video and calls the action that fits.
 */
#include "screens/ads/AdsManager.h"

#include "base/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"

namespace {

constexpr float ReinitSeconds = 30;

} // namespace

void AdsManager::ShowAd(Action onSuccess, Action onSkip, Action onFail) {
    // Testing and clearing the flag in one step means that a loaded video is used once. A second
    // call returns here until another has loaded.
    if (!_isAdsReady.exchange(false))
        return;
    // Drops what is still queued without running it, so that a late ending of an earlier video
    // cannot use up the new callbacks.
    while (TakePosted()) {
    }
    _successCallback = std::move(onSuccess);
    _skipCallback = std::move(onSkip);
    _failCallback = std::move(onFail);

    // If the service is not up, the failure is queued, so the caller's action runs in a later
    // OnFrame and not inside this call.
    if (RewardedVideo::Current().IsInitialized())
        RewardedVideo::Current().Show(_adUnitId, this);
    else
        Post([this] { Finish(AdCompletionState::Unknown); });
}

void AdsManager::OnInitializationComplete() {
    Log::Info("Ads initialization complete");
    Post([this] { LoadAd(); });
}

void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    Log::Info("Ads initialization failed: {} - {}", error, message);
}

void AdsManager::OnAdLoaded(const std::string& placementId) {
    if (placementId != _adUnitId)
        return;
    Log::Info("Ads ready");
    Post([] { AnalyticsLog::LogEvent("AdLoaded"); });
    _isAdsReady = true;
}

void AdsManager::OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                  const std::string& message) {
    Log::Info("Error loading Ad Unit {}: {} - {}", placementId, error, message);
}

void AdsManager::OnAdShowFailure(const std::string& placementId, const std::string& error,
                                 const std::string& message) {
    Log::Info("Error showing Ad Unit {}: {} - {}", placementId, error, message);
    Post([this] { Finish(AdCompletionState::Unknown); });
}

void AdsManager::OnAdShowComplete(const std::string& /*placementId*/, AdCompletionState state) {
    Post([this, state] { Finish(state); });
}

void AdsManager::OnStart() {
    InitializeAds();
    StartRoutine(LoadOnceInitialized());
}

void AdsManager::OnFrame() {
    // InitializeAds sets the delay to 30 and the frames count it down in unscaled time, so a
    // paused game still retries. Once the service is up, the call returns at once.
    if (_reinitDelay <= 0)
        InitializeAds();
    if (_reinitDelay > 0)
        _reinitDelay -= Time::UnscaledDeltaTime();
    while (const Action action = TakePosted())
        action();
}

void AdsManager::InitializeAds() {
    RewardedVideo& videos = RewardedVideo::Current();
    if (videos.IsInitialized())
        return;
    _reinitDelay = ReinitSeconds;
    videos.SetMetaData("privacy", "mode", "mixed");
    videos.SetMetaData("user", "nonbehavioral", "true");
    videos.Initialize(Device::Runtime() == RuntimePlatform::IPhone ? _iOsGameId : _androidGameId,
                      Device::IsDebugBuild() || Device::IsEditor(), this);
}

Routine AdsManager::LoadOnceInitialized() {
    while (!RewardedVideo::Current().IsInitialized())
        co_await NextFrame();
    Log::Info("AdsManager - Ads True on start");
    LoadAd();
}

void AdsManager::LoadAd() {
    if (RewardedVideo::Current().IsInitialized())
        RewardedVideo::Current().Load(_adUnitId, this);
}

void AdsManager::Finish(AdCompletionState state) {
    LoadAd();
    Action outcome = _failCallback;
    if (state == AdCompletionState::Completed) {
        Log::Info("The rewarded video was watched to its end");
        AnalyticsLog::LogEvent("AdRewardReceived");
        outcome = _successCallback;
    } else if (state == AdCompletionState::Skipped) {
        outcome = _skipCallback;
    }

    // Cleared before the call, since the outcome may itself show another video and set new
    // callbacks. A repeated ending finds them empty and calls nothing.
    _successCallback = _skipCallback = _failCallback = nullptr;
    if (outcome)
        outcome();
}

void AdsManager::Post(Action action) {
    const std::scoped_lock lock(_mutex);
    _mainThreadActions.push_back(std::move(action));
}

// The lock is released before the action runs, so the action may call Post without a deadlock.
AdsManager::Action AdsManager::TakePosted() {
    const std::scoped_lock lock(_mutex);
    if (_mainThreadActions.empty())
        return {};
    Action action = std::move(_mainThreadActions.front());
    _mainThreadActions.pop_front();
    return action;
}
