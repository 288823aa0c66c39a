#pragma once

#include "backbone/Config.h"
#include "engine/scene/Component.h"

#include <stop_token>

class GenericMessageBoxScreen;
class Gui;
class LocalizationData;

// Measures how long each configured regional server takes to accept a connection, and chooses the nearest.
// A pass runs on a thread of its own, which shares its results with this component but never touches it.
class PingServers : public Component {
public:
    // Game seconds after which a pass is given up for a new one.
    static constexpr float TimeoutSeconds = 10;

    PingServers();
    ~PingServers() override;

    // The first configured server until a pass has finished; none if none is configured.
    static const std::optional<PhotonServerDescription>& ChosenServer();
    // Milliseconds to the chosen server.
    static int CurrentPing();

    // Starts a pass unless one is under way.
    void TryPing();
    bool IsResultsReady() const;
    // Of equally fast ones, the first measured.
    std::optional<PhotonServerDescription> GetFastestServer() const;
    // In milliseconds; 1000 for a server that has not been measured.
    int GetServerResponseTime(const PhotonServerDescription& description) const;
    void ShowConnectionProblem();

    // Blocks. The mean of three connections in milliseconds; 5000 when they take longer than that in all.
    static int TcpPingServer(const std::string& uri, const std::stop_token& stop = {}, uint16_t port = 80);

    static constexpr auto Dependencies(auto field) {
        using S = PingServers;
        return std::tuple{field("_config", &S::_config), field("_gui", &S::_gui),
                          field("_localization", &S::_localization)};
    }

private:
    struct Results;

    static void PingPhotonServers(std::vector<PhotonServerDescription> servers,
                                  std::shared_ptr<Results> results, std::stop_token stop);

    void OnStart() override;
    void OnFrame() override;

    Ref<const Config> _config;
    Ref<Gui> _gui;
    Ref<LocalizationData> _localization;
    Ref<GenericMessageBoxScreen> _connectionProblemMessageBox;

    std::shared_ptr<Results> _results;
    std::stop_source _stop;
    float _runningTime = 0;
    bool _isPassRunning = false;
};
