/*
 * Describes the machine to the rest of the engine. A data folder, language or reachability given
 * in PlatformSystem::Options() wins; otherwise the answer comes from the environment variables or
 * the list of network interfaces. The unique id lives in Preferences, which in turn finds its file
 * through DataFolder. OpenUrl checks an address and passes it to the callback in the options, for
 * which OpenInBrowser is the SDL implementation.
 */
#include "engine/platform/Device.h"

#include "base/Guid.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view UniqueIdKey = "DeviceId";

Global<int> targetFrameRate;

// An unset variable reads as empty. The view points into the environment itself, so use it before
// anything changes that variable.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    // The loopback interface runs even on a machine with no network, so counting it would report a
    // connection there.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

// Letters are compared unsigned so that UTF-8 bytes above 127 pass; spaces and control characters
// do not.
bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::all_of(url, [](unsigned char letter) { return letter > ' '; });
}

} // namespace

const std::filesystem::path& Device::DataFolder() {
    std::filesystem::path& folder = PlatformSystem::Options().DataFolder;
    // The default is stored in the options, so later calls return the same folder.
    if (folder.empty())
        folder = DefaultDataFolder();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path Device::DefaultDataFolder() {
    // The XDG rules say that a relative path here is to be ignored.
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    const std::filesystem::path home = Environment("HOME");
    return (chosen.is_absolute() ? chosen : home / ".local/share") / "boughkeep";
}

std::string Device::GameVersion() {
    return BOUGHKEEP_VERSION;
}

bool Device::IsDebugBuild() {
    return PlatformSystem::Options().IsDebugBuild;
}

std::string Device::UniqueId() {
    if (Preferences::GetString(UniqueIdKey).empty())
        Preferences::SetString(UniqueIdKey, ToHex(Guid::NewGuid().ToBytes()));
    return Preferences::GetString(UniqueIdKey);
}

SystemLanguage Device::Language() {
    if (const auto language = PlatformSystem::Options().Language)
        return *language;
    // This is the POSIX order of precedence. The first variable that is not empty decides, even if
    // its language turns out to be Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty())
            return LanguageOfPosixLocale(locale);
    }
    return SystemLanguage::English;
}

NetworkReachability Device::Reachability() {
    if (const auto reachability = PlatformSystem::Options().Reachability)
        return *reachability;
    return HasNetwork() ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

int32_t Device::TickCount() {
    // Going through 64 bits makes the counter wrap: 2147483648 ms becomes -2147483648. Converting
    // an out-of-range floating-point value straight to 32 bits would be undefined.
    return int32_t(int64_t(Time::RealTimeSinceStartup() * 1000));
}

int Device::TargetFrameRate() {
    return *targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    *targetFrameRate = framesPerSecond;
}

void Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url))
        return Log::Warning("Refused to open \"{}\": it is not a web address", url);
    Log::Info("Opening {}", url);
    if (const auto& open = PlatformSystem::Options().OpenUrl)
        open(url);
}

void Device::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("No browser opened: {}", SDL_GetError());
}
