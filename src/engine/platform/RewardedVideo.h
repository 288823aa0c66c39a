#pragma once

#include "base/Ref.h"

#include <string>

enum class AdCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };

// Hears how the calls to a RewardedVideo turn out: never inside the call, and perhaps on another thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                  const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& /*placementId*/) {}
    virtual void OnAdShowClick(const std::string& /*placementId*/) {}
    virtual void OnAdShowFailure(const std::string& placementId, const std::string& error,
                                 const std::string& message) = 0;
    virtual void OnAdShowComplete(const std::string& placementId, AdCompletionState state) = 0;
};

// A source of rewarded videos. Unless the engine is handed another, it is a five-second placeholder
// that can be skipped.
class RewardedVideo {
public:
    // The running engine's.
    static RewardedVideo& Current();

    virtual ~RewardedVideo() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            Ref<RewardedVideoListener> listener) = 0;
    virtual void Load(const std::string& placementId, Ref<RewardedVideoListener> listener) = 0;
    // Uses up the loaded video.
    virtual void Show(const std::string& placementId, Ref<RewardedVideoListener> listener) = 0;
    // Whether a video lies over the game in the game's own window. The back key is then the video's.
    virtual bool CoversGame() const { return false; }
};
