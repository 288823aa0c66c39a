#pragma once

#include "backbone/requests/DefinitionsUpdater.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "core/protocol/DataCollection.h"
#include "core/protocol/Request.h"
#include "core/protocol/Response.h"
#include "utils/IDisposable.h"
#include "utils/IPlayerIdProvider.h"

#include <filesystem>
#include <functional>

class IStorage;
class UpdateProvider;
struct HttpTransfer;

// The names under which the save store keeps the player's identity.
namespace PlayerPrefKeys {

constexpr const char* PlayerIdKey = "PlayerId";
constexpr const char* PlayerShortIdKey = "ShortId";

} // namespace PlayerPrefKeys

// One call to the backend, through all its attempts. Its timestamps are real seconds since start-up.
struct RequestQueueItem {
    using Callback = std::function<void(const Response&, const DataCollection&)>;

    std::string Method;
    // The signed body of the latest attempt.
    Bytes PostData;
    std::shared_ptr<HttpTransfer> Loader;
    double LoadingBeginTimestamp = 0;
    double NextAttemptTimestamp = 0;
    // Called for an OK answer only.
    Callback OnComplete;
    int FailureCount = 0;
    std::optional<DateTime> SendTimstamp;
    // Absent when the body was handed over ready-made.
    std::optional<Request> Header;
    std::optional<Bytes> Data;
    std::optional<Bytes> State;
    // The backend has given its verdict.
    bool Finished = false;
};

// The only road to the backend. Calls are signed and posted one at a time, in order, and each is tried again
// every second until it gets a verdict. Answers hand out the player's identity and may carry newer
// definitions. In local mode every call is refused.
class RequestQueue final : public Tracked, public IPlayerIdProvider, public IDisposable {
public:
    using Item = std::shared_ptr<RequestQueueItem>;
    // An asynchronous call does not wait for its turn, and holds up no other.
    enum class Line { Synchronous, Asynchronous };

    static constexpr double ConnectionTimeout = 15;
    static constexpr int MaxAttempsToWarning = 3;
    static constexpr double InitialDelay = 1;
    static constexpr double NextDelayCoeff = 1;
    static constexpr double MaxDelay = 1;

    // Newer definitions came too late to be applied; they have been stored for the next start.
    Event<const DefsData&> OnDefUpdate;
    // Every OK answer, before the call's own callback.
    Event<const Response&, const DataCollection&> OnComplete;
    // Every other verdict.
    Event<const Response*, const std::exception&> OnFailed;
    // Each failed attempt of a call from the third on, with no answer. It is a mere warning when the server
    // cannot be reached in offline mode.
    Event<const Response*, const std::exception&> OnConnectionProblem;
    Event<const Response*, const std::exception&> OnConnectionWarning;

    int64_t SessionId = 0;
    uint32_t SharedLogicCrc = 0;
    bool DisableWritePlayerIdFromResponse = false;

    RequestQueue();
    void Dispose() override;

    // Fills in who is calling and queues the call. Null when it is refused.
    Item SendRequest(std::string method, Request header, RequestQueueItem::Callback onComplete,
                     std::optional<Bytes> data = {}, std::optional<Bytes> state = {},
                     Line line = Line::Synchronous);
    // Queues a body that is signed already. Its header names the call, so it goes to the base address.
    void SendRequestSerialized(Bytes postData, RequestQueueItem::Callback onComplete);

    // An asynchronous call only loses its current attempt.
    void CancelRequest(const Item& item);
    void ScheduleRestartRequest(RequestQueueItem& item);
    void TryToConnectImmediately();
    void ClearAllRequests();
    int CurrentRequestFailureCount() const;

    // Nothing more is sent for the rest of the process.
    void Freeze();
    bool IsFrozen() const { return _frozen; }

    Guid PlayerId() override;
    void SetPlayerId(const Guid& id) override;
    int32_t ShortId() override;
    void SetShortId(int32_t id);
    std::string DeviceId() override;

    static ::NetworkType NetworkType();
    static const char* PlayerIdKey() { return PlayerPrefKeys::PlayerIdKey; }
    static std::filesystem::path RequestsLogPath();
    static double CalculateDelay(int attempt);

    static constexpr auto Dependencies(auto field) {
        using Q = RequestQueue;
        return std::tuple{field("_config", &Q::_config), field("_updateProvider", &Q::_updateProvider),
                          field("_storage", &Q::_storage)};
    }

private:
    // A critical failure is one that waiting for the network will not mend.
    enum class Severity { Passing, Critical };

    void UpdateProviderOnOnUpdate();
    void ProcessRequest(RequestQueueItem& item);
    void RunRequest(RequestQueueItem& item);
    void TryStoreCommandOnDisk(const Bytes& postData) const;
    void ProcessRequestFail(RequestQueueItem& item, const std::string& message, Severity severity);

    void ReadAnswer(RequestQueueItem& item);
    void TakeDefinitions(const Response& response);
    void Succeed(const RequestQueueItem& item, const Response& response, const DataCollection& collection);
    void Fail(const Response& response);

    std::shared_ptr<const Config> _config;
    Ref<UpdateProvider> _updateProvider;
    Ref<IStorage> _storage;
    DefinitionsUpdater _definitionsUpdater;

    std::vector<Item> _requests;
    std::vector<Item> _asyncRequests;
    bool _frozen = false;
    bool _isFirstRequest = true;
};
