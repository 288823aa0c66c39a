#pragma once

#include "core/di/Container.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Identifies the build of the shared logic and of the definitions. Every uploaded command is stamped with it.
struct SharedConfig {
    int32_t SaveVersion = 45;
    uint32_t SharedLogicCrc = 0;
    uint32_t SharedLogicVersion = 0;
    uint32_t DefinitionsVersion = 0;

    int32_t Version() const { return static_cast<int32_t>(SharedLogicCrc ^ DefinitionsVersion); }

    static constexpr auto Fields(auto field) {
        using S = SharedConfig;
        return std::tuple{field("SaveVersion", &S::SaveVersion), field("SharedLogicCrc", &S::SharedLogicCrc),
                          field("SharedLogicVersion", &S::SharedLogicVersion),
                          field("DefinitionsVersion", &S::DefinitionsVersion)};
    }
};

// A regional server whose distance PingServers measures.
struct PhotonServerDescription {
    std::string Name;
    // Its host name.
    std::string Uri;
    int32_t Port = 0;

    const std::string& ToString() const { return Uri; }
    bool operator==(const PhotonServerDescription&) const = default;

    static constexpr auto Fields(auto field) {
        using S = PhotonServerDescription;
        return std::tuple{field("Name", &S::Name), field("Uri", &S::Uri), field("Port", &S::Port)};
    }
};

// The client's settings, from "Singleton/Config". Every default address is on this machine.
class Config final : public IDependent {
public:
    static constexpr std::string_view TypeName = "Config";

    // Local mode: the profile stays on the device and nothing is sent. With this off, the mode is offline
    // or online, as EnableOfflineSharedLogic says.
    bool UseLocalState = true;
    bool IsInExperimentalGroup = false;
    // Keeps a copy of every request body in "requests.bin".
    bool DebugWriteRequestsOnDisk = false;
    bool UseJsonSerialization = false;
    // Flushes after every command, not only at the end of the frame.
    bool DontPackMultipleCommands = false;
    // A flush waits for this many commands, and for this many real seconds since the last.
    int32_t CommandsBatchSize = 1;
    float CommandsSyncTimeout = 0;
    // Offline mode: commands wait in the save store until the backend has accepted them.
    bool EnableOfflineSharedLogic = false;
    bool DontCheckDefinitionsEquality = false;
    bool EnableMultiInstance = false;

    // The backend's base address.
    std::string DynamicURL = "http://127.0.0.1:50626/api";
    std::string IapValidatorUrl = "http://127.0.0.1:50626/validateReceipt";
    std::string ConfigOverrideBaseURL = "http://127.0.0.1:50626/config";
    bool UseMatchmaker = false;
    std::string MatchmakerURL = "127.0.0.1:8500";

    ::SharedConfig SharedConfig;

    std::string PhotonServerVersion = "dev";
    std::string PhotonPluginVersion = "v0.29.4";
    std::vector<PhotonServerDescription> PhotonServers{{"EU", "localhost", 5055}, {"US", "localhost", 5055}};

    bool LogServerEnabled = false;
    // Ends with "/".
    std::string LogServer;
    bool LogCollectEngineErrors = false;

    std::string BundleUrl;
    std::string EditorBundleUrl;
    bool LoadBundlesFromFileSystem = false;
    bool DontLoadBundles = false;
    bool LoadBundlesFromAppPackage = false;
    int32_t BundlesVersion = 0;

    std::string SupportEmail = "support@localhost";
    bool FriendsServerEnabled = false;
    std::string FriendsServerUrl = "tcp://127.0.0.1:9001";
    bool ClansServerEnabled = false;
    std::string ClansServerUrl = "tcp://127.0.0.1:10000";
    bool UseEngineMicrophoneApi = false;
    bool UseVoiceDetector = false;
    std::vector<std::string> LoadBalancingIP{"127.0.0.1"};

    // Reads SharedConfig from the resource "sharedConfig". If that fails, it is logged and nothing changes.
    void OnInjected() override;

    // Overwrites the fields that a JSON object names. Throws JsonError, naming `source`, and changes nothing
    // when the text is malformed or names an unknown field.
    void MergeWith(std::string_view json, std::string source = "config");

    static void ParseError(const std::exception& error, std::string_view configName);

    static constexpr auto Fields(auto field) {
        using S = Config;
        return std::tuple{field("UseLocalState", &S::UseLocalState),
                          field("IsInExperimentalGroup", &S::IsInExperimentalGroup),
                          field("DebugWriteRequestsOnDisk", &S::DebugWriteRequestsOnDisk),
                          field("UseJsonSerialization", &S::UseJsonSerialization),
                          field("DontPackMultipleCommands", &S::DontPackMultipleCommands),
                          field("CommandsBatchSize", &S::CommandsBatchSize),
                          field("CommandsSyncTimeout", &S::CommandsSyncTimeout),
                          field("EnableOfflineSharedLogic", &S::EnableOfflineSharedLogic),
                          field("DontCheckDefinitionsEquality", &S::DontCheckDefinitionsEquality),
                          field("EnableMultiInstance", &S::EnableMultiInstance),
                          field("DynamicURL", &S::DynamicURL),
                          field("IapValidatorUrl", &S::IapValidatorUrl),
                          field("ConfigOverrideBaseURL", &S::ConfigOverrideBaseURL),
                          field("UseMatchmaker", &S::UseMatchmaker),
                          field("MatchmakerURL", &S::MatchmakerURL),
                          field("SharedConfig", &S::SharedConfig),
                          field("PhotonServerVersion", &S::PhotonServerVersion),
                          field("PhotonPluginVersion", &S::PhotonPluginVersion),
                          field("PhotonServers", &S::PhotonServers),
                          field("LogServerEnabled", &S::LogServerEnabled),
                          field("LogServer", &S::LogServer),
                          field("LogCollectEngineErrors", &S::LogCollectEngineErrors),
                          field("BundleUrl", &S::BundleUrl),
                          field("EditorBundleUrl", &S::EditorBundleUrl),
                          field("LoadBundlesFromFileSystem", &S::LoadBundlesFromFileSystem),
                          field("DontLoadBundles", &S::DontLoadBundles),
                          field("LoadBundlesFromAppPackage", &S::LoadBundlesFromAppPackage),
                          field("BundlesVersion", &S::BundlesVersion),
                          field("SupportEmail", &S::SupportEmail),
                          field("FriendsServerEnabled", &S::FriendsServerEnabled),
                          field("FriendsServerUrl", &S::FriendsServerUrl),
                          field("ClansServerEnabled", &S::ClansServerEnabled),
                          field("ClansServerUrl", &S::ClansServerUrl),
                          field("UseEngineMicrophoneApi", &S::UseEngineMicrophoneApi),
                          field("UseVoiceDetector", &S::UseVoiceDetector),
                          field("LoadBalancingIP", &S::LoadBalancingIP)};
    }
};
