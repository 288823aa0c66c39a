#pragma once

#include "engine/platform/RewardedVideo.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <deque>
#include <mutex>

// Keeps one rewarded video loaded and shows it on request. The video service may answer on any
// thread; the game hears of it in this component's next frame.
class AdsManager : public Component, public RewardedVideoListener {
public:
    using Action = std::function<void()>;

    // A video is loaded and has not been shown.
    bool IsAdsReady() const { return _isAdsReady; }

    // Exactly one of the actions follows, each of which may be empty; but none if no video is ready.
    void ShowAd(Action onSuccess, Action onSkip, Action onFail);

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                          const std::string& message) override;
    void OnAdShowFailure(const std::string& placementId, const std::string& error,
                         const std::string& message) override;
    void OnAdShowComplete(const std::string& placementId, AdCompletionState state) override;

    static constexpr auto Fields(auto field) {
        using S = AdsManager;
        return std::tuple{field("_adUnitId", &S::_adUnitId), field("_androidGameId", &S::_androidGameId),
                          field("_iOsGameId", &S::_iOsGameId)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    void InitializeAds();
    Routine LoadOnceInitialized();
    void LoadAd();
    void Finish(AdCompletionState state);

    void Post(Action action);
    // Empty when nothing waits.
    Action TakePosted();

    std::string _adUnitId = "rewardedVideo";
    std::string _androidGameId;
    std::string _iOsGameId;

    std::atomic<bool> _isAdsReady = false;
    // Real seconds until the next attempt to initialise the service.
    float _reinitDelay = 0;
    Action _successCallback;
    Action _skipCallback;
    Action _failCallback;

    std::mutex _mutex;
    std::deque<Action> _mainThreadActions;
};
