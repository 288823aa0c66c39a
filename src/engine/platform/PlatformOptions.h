#pragma once

#include "engine/platform/Device.h"

#include <functional>
#include <memory>
#include <optional>

class HttpClient;
class RewardedVideo;

// What the engine is told about the machine. The defaults reach nothing outside the data folder.
struct PlatformOptions {
    // The player's own when empty.
    std::filesystem::path DataFolder;
    // With none, every request fails.
    std::shared_ptr<HttpClient> Http;
    // Is handed the addresses that Device::OpenUrl accepts. With none they are only logged.
    std::function<void(const std::string&)> OpenUrl;
    // The placeholder when null.
    std::shared_ptr<RewardedVideo> Videos;

    // The machine is asked when these are not given.
    std::optional<SystemLanguage> Language;
    std::optional<NetworkReachability> Reachability;

#ifdef NDEBUG
    bool IsDebugBuild = false;
#else
    bool IsDebugBuild = true;
#endif
};
