/*
 * Measures how long TCP connections to the configured servers take and chooses the fastest.
 * TryPing starts a pass on a detached thread, which times the servers one after another, then
 * stores the times in Results under its mutex and sets Finished. OnFrame watches that flag on the
 * main thread, updates ChosenServer and logs a table, or starts another pass after TimeoutSeconds.
 * The thread co-owns Results and has its own copy of the server list, so it can outlive the
 * component.
 */
#include "backbone/probes/PingServers.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Time.h"
#include "ui/gui/Gui.h"
#include "ui/localization/LocalizationData.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr int ConnectionsPerServer = 3;
constexpr Milliseconds PauseBetweenConnections{50};
constexpr Milliseconds GiveUpAfter{5000};
constexpr int NotMeasured = 1000;

struct Statics {
    std::optional<PhotonServerDescription> ChosenServer;
    Ref<PingServers> Instance;
};

Global<Statics> statics;

// How long the connection took, or nothing when there was none.
std::optional<Milliseconds> TimeConnection(const addrinfo& address) {
    const Clock::time_point start = Clock::now();
    const int handle = socket(address.ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return std::nullopt;

    // On Linux the send limit also bounds connect. Only whole seconds are carried over: 5000 ms
    // gives 5, but a GiveUpAfter below one second would give 0, which means no limit.
    const timeval limit{.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(GiveUpAfter).count()};
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool isConnected = connect(handle, address.ai_addr, address.ai_addrlen) == 0;
    const auto elapsed = std::chrono::duration_cast<Milliseconds>(Clock::now() - start);
    close(handle);
    return isConnected ? std::optional(elapsed) : std::nullopt;
}

} // namespace

struct PingServers::Results {
    struct Entry {
        PhotonServerDescription Server;
        int Time;
    };

    // Overwrites the time of a known server, so each has one entry however many passes report. The
    // caller must hold Mutex.
    void Set(const Entry& entry) {
        if (const auto known = std::ranges::find(PingTime, entry.Server, &Entry::Server);
            known != PingTime.end())
            known->Time = entry.Time;
        else
            PingTime.push_back(entry);
    }

    std::mutex Mutex;
    std::vector<Entry> PingTime;
    std::atomic<bool> Finished = false;
};

PingServers::PingServers() : _results(std::make_shared<Results>()) {}

PingServers::~PingServers() {
    _stop.request_stop();
}

const std::optional<PhotonServerDescription>& PingServers::ChosenServer() {
    return statics->ChosenServer;
}

int PingServers::CurrentPing() {
    return statics->Instance && ChosenServer() ? statics->Instance->GetServerResponseTime(*ChosenServer())
                                               : NotMeasured;
}

void PingServers::TryPing() {
    // The list is checked first, since an empty one must not leave the flag set with no thread to
    // finish the pass.
    if (_config->PhotonServers.empty() || std::exchange(_isPassRunning, true))
        return;
    _runningTime = 0;
    // Cleared before the thread starts, or this could wipe out the mark of a pass that ends
    // quickly.
    _results->Finished = false;
    // Detached, because a name look-up cannot be interrupted and must not hold up quitting.
    std::thread(PingPhotonServers, _config->PhotonServers, _results, _stop.get_token()).detach();
}

bool PingServers::IsResultsReady() const {
    return _results->Finished;
}

std::optional<PhotonServerDescription> PingServers::GetFastestServer() const {
    const std::lock_guard lock(_results->Mutex);
    if (_results->PingTime.empty())
        return std::nullopt;
    // Failed servers take part with their large times: of 80, 5000 and INT32_MAX the 80 wins, but
    // when all have failed one of them is still returned.
    return std::ranges::min_element(_results->PingTime, {}, &Results::Entry::Time)->Server;
}

int PingServers::GetServerResponseTime(const PhotonServerDescription& description) const {
    const std::lock_guard lock(_results->Mutex);
    const auto entry = std::ranges::find(_results->PingTime, description, &Results::Entry::Server);
    return entry == _results->PingTime.end() ? NotMeasured : entry->Time;
}

void PingServers::ShowConnectionProblem() {
    // The button may be pressed after the component is gone, so the reference is checked first.
    const auto retry = [self = Ref<PingServers>(this)] {
        if (!self)
            return;
        self->_gui->Close(self->_connectionProblemMessageBox->Object());
        self->TryPing();
    };
    _connectionProblemMessageBox = GenericMessageBoxScreen::Show(GenericMessageBoxDef{
        .Caption = _localization->Get("SystemConnectionProblemCaption"),
        .Description =
            _localization->Get("SystemConnectionProblemDescription") + "\n Unable to ping photon servers",
        .ButtonALabel = _localization->Get("SystemConnectionProblemRetry"),
        .ButtonAAction = retry,
        .Template = *GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride,
        .AutoHide = false,
    });
}

int PingServers::TcpPingServer(const std::string& uri, const std::stop_token& stop, uint16_t port) {
    const Clock::time_point start = Clock::now();
    Milliseconds sum{};
    // The pause sits in the loop header, so that the continue after a failed look-up waits too.
    for (int successes = 0; successes < ConnectionsPerServer;
         std::this_thread::sleep_for(PauseBetweenConnections)) {
        // Checked before each attempt, so a server that needs more than about 5 seconds for its
        // three connections gets 5000, even after one or two successes.
        if (Clock::now() - start > GiveUpAfter || stop.stop_requested())
            return GiveUpAfter.count();

        const addrinfo wanted{.ai_socktype = SOCK_STREAM};
        addrinfo* addresses = nullptr;
        const int failure = getaddrinfo(uri.c_str(), std::to_string(port).c_str(), &wanted, &addresses);
        // A host without an address is not retried, and ranks behind those that ran out of time.
        if (failure == EAI_NODATA)
            return INT32_MAX;
        if (failure)
            continue;

        if (const std::optional<Milliseconds> elapsed = TimeConnection(*addresses)) {
            sum += *elapsed;
            ++successes;
        }
        freeaddrinfo(addresses);
    }
    // The mean is rounded down: 40, 50 and 61 ms give 151 / 3 = 50.
    return static_cast<int>(sum.count() / ConnectionsPerServer);
}

void PingServers::PingPhotonServers(std::vector<PhotonServerDescription> servers,
                                    std::shared_ptr<Results> results, std::stop_token stop) {
    // Measured without the lock, so that a slow server does not hold up the main thread when it
    // reads the times.
    std::vector<Results::Entry> measured;
    for (const PhotonServerDescription& server : servers)
        measured.push_back({server, TcpPingServer(server.Uri, stop)});

    const std::lock_guard lock(results->Mutex);
    for (const Results::Entry& entry : measured)
        results->Set(entry);
    // Set last, so that whoever sees the flag finds the times of this pass in place.
    results->Finished = true;
}

void PingServers::OnStart() {
    BuildUp(this);
    // A provisional choice until a pass has finished.
    if (!_config->PhotonServers.empty())
        statics->ChosenServer = _config->PhotonServers.front();
    TryPing();
    statics->Instance = this;
}

void PingServers::OnFrame() {
    if (!_isPassRunning)
        return;

    // A pass that is given up runs on, and its results count when they come.
    _runningTime += Time::DeltaTime();
    if (_runningTime > TimeoutSeconds) {
        // TryPing does nothing while this flag is set, so it is cleared first.
        _isPassRunning = false;
        TryPing();
    }
    if (!IsResultsReady())
        return;

    _isPassRunning = false;
    statics->ChosenServer = GetFastestServer();
    OrderedMap<std::string, int> table;
    for (const PhotonServerDescription& server : _config->PhotonServers)
        table[server.ToString()] = GetServerResponseTime(server);
    Log::Info(ToJson(table));
}
