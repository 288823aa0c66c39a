#pragma once

#include "engine/platform/SystemLanguage.h"

#include <cstdint>
#include <filesystem>
#include <string>

enum class DeviceType { Unknown, Handheld, Desktop };

enum class RuntimePlatform { Linux, Android, IPhone };

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

// The machine that the game runs on.
namespace Device {

// Where saves and preferences are kept. It exists.
const std::filesystem::path& DataFolder();
// The player's data folder for this game, by the XDG rules.
std::filesystem::path DefaultDataFolder();

std::string GameVersion();
bool IsDebugBuild();
constexpr bool IsEditor() {
    return false;
}
constexpr RuntimePlatform Runtime() {
    return RuntimePlatform::Linux;
}
constexpr DeviceType Type() {
    return DeviceType::Desktop;
}

// Drawn at random when first asked for and kept with the preferences: it says nothing of the machine.
std::string UniqueId();
SystemLanguage Language();
// Whether a network is connected. Nothing is sent to find out.
NetworkReachability Reachability();

// Milliseconds of real time, in a counter that wraps round.
int32_t TickCount();

// Frames a second that the game does not exceed; 0 or less sets no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Shows an http or https address in the player's browser. Anything else is refused with a warning.
void OpenUrl(const std::string& url);

// The desktop's way to do that, for PlatformOptions::OpenUrl.
void OpenInBrowser(const std::string& url);

} // namespace Device
