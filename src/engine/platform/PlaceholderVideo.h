#pragma once

#include "base/Fields.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/scene/Component.h"

#include <set>

class Button;
class Image;
class Label;

// The picture of a placeholder video: a countdown in real time, over everything else. Its button
// and the back key skip it.
class PlaceholderVideoScreen : public Component {
public:
    static constexpr std::string_view TemplatePath = "Engine/PlaceholderVideo";

    static constexpr auto Fields(auto field) {
        using S = PlaceholderVideoScreen;
        return std::tuple{field("Seconds", &S::_seconds), field("Progress", &S::_progress),
                          field("Countdown", &S::_countdown), field("Skip", &S::_skip)};
    }

    // Destroys its object when it is over.
    Routine Play(std::string placementId, Ref<RewardedVideoListener> listener);

private:
    float _seconds = 0;
    Ref<Image> _progress;
    Ref<Label> _countdown;
    Ref<Button> _skip;
    bool _isSkipped = false;
};

// Stands in for an advertising network: it always has a video, and contacts nobody.
class PlaceholderVideo final : public RewardedVideo, public Tracked {
public:
    bool IsInitialized() const override { return _isInitialized; }
    // There is nobody to pass it on to.
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    void Initialize(const std::string& gameId, bool testMode, Ref<RewardedVideoListener> listener) override;
    void Load(const std::string& placementId, Ref<RewardedVideoListener> listener) override;
    void Show(const std::string& placementId, Ref<RewardedVideoListener> listener) override;
    bool CoversGame() const override { return bool(_screen); }

private:
    // Runs the answer in the next frame, if this and the listener still exist.
    void Answer(Ref<RewardedVideoListener> listener, std::function<void()> answer);

    bool _isInitialized = false;
    std::set<std::string> _loaded;
    Ref<PlaceholderVideoScreen> _screen;
};
