#include "backbone/requests/RequestQueue.h"

#include "backbone/Config.h"
#include "backbone/storage/Storage.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/UtcClock.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Time.h"
#include "formats/MessagePack.h"
#include "utils/UpdateProvider.h"

#include <cmath>

namespace {

constexpr int HttpOk = 200;

void AbortAttempt(RequestQueueItem& item) {
    if (item.Loader)
        std::exchange(item.Loader, nullptr)->Abort();
}

std::string TextOf(ResponseCode code) {
    const std::string_view name = NameOf(code);
    return name.empty() ? std::to_string(static_cast<int>(code)) : std::string(name);
}

} // namespace

RequestQueue::RequestQueue() {
    Storage::TryRegisterDefaultSqLiteStorage();
    BuildUp(this);
    if (!_config)
        throw std::logic_error("The request queue needs a Config");
    _updateProvider->OnUpdate.Subscribe(this, &RequestQueue::UpdateProviderOnOnUpdate);
    SharedLogicCrc = _config->SharedConfig.SharedLogicCrc;
}

void RequestQueue::Dispose() {
    if (_updateProvider)
        _updateProvider->OnUpdate.Unsubscribe(this, &RequestQueue::UpdateProviderOnOnUpdate);
}

RequestQueue::Item RequestQueue::SendRequest(std::string method, Request header,
                                             RequestQueueItem::Callback onComplete, std::optional<Bytes> data,
                                             std::optional<Bytes> state, Line line) {
    if (_config->UseLocalState) {
        Log::Warning("Send request is not allowed in offline mode");
        return nullptr;
    }

    header.UserId = PlayerId().ToBytes();
    header.DeviceUniqueId = DeviceId();
    header.NetworkId = NetworkType();
    header.SharedLogicVersion = static_cast<int32_t>(SharedLogicCrc);
    header.DefsVersion = _definitionsUpdater.DefinitionsVersion();

    Item item = std::make_shared<RequestQueueItem>(RequestQueueItem{.Method = std::move(method),
                                                                    .OnComplete = std::move(onComplete),
                                                                    .Header = std::move(header),
                                                                    .Data = std::move(data),
                                                                    .State = std::move(state)});
    (line == Line::Asynchronous ? _asyncRequests : _requests).push_back(item);
    return item;
}

void RequestQueue::SendRequestSerialized(Bytes postData, RequestQueueItem::Callback onComplete) {
    _requests.push_back(std::make_shared<RequestQueueItem>(
        RequestQueueItem{.PostData = std::move(postData), .OnComplete = std::move(onComplete)}));
}

void RequestQueue::CancelRequest(const Item& item) {
    AbortAttempt(*item);
    std::erase(_requests, item);
}

void RequestQueue::ScheduleRestartRequest(RequestQueueItem& item) {
    item.NextAttemptTimestamp = Time::RealTimeSinceStartup() + CalculateDelay(item.FailureCount);
    AbortAttempt(item);
}

void RequestQueue::TryToConnectImmediately() {
    if (!_requests.empty())
        _requests.front()->NextAttemptTimestamp = Time::RealTimeSinceStartup() + InitialDelay;
}

void RequestQueue::ClearAllRequests() {
    Log::Error("That method is obsolete");
}

int RequestQueue::CurrentRequestFailureCount() const {
    return _requests.empty() ? 0 : _requests.front()->FailureCount;
}

void RequestQueue::Freeze() {
    _frozen = true;
    Dispose();
}

Guid RequestQueue::PlayerId() {
    return Guid::TryParse(_storage->GetString(PlayerPrefKeys::PlayerIdKey, "")).value_or(Guid());
}

void RequestQueue::SetPlayerId(const Guid& id) {
    _storage->SetString(PlayerPrefKeys::PlayerIdKey, id.ToString());
}

int32_t RequestQueue::ShortId() {
    return TryParseInt(_storage->GetString(PlayerPrefKeys::PlayerShortIdKey, "")).value_or(0);
}

void RequestQueue::SetShortId(int32_t id) {
    _storage->SetString(PlayerPrefKeys::PlayerShortIdKey, std::to_string(id));
}

std::string RequestQueue::DeviceId() {
    return Device::UniqueId();
}

NetworkType RequestQueue::NetworkType() {
    switch (Device::Runtime()) {
    case RuntimePlatform::IPhone:
        return NetworkType::IOS_NETWORK;
    case RuntimePlatform::Android:
        return NetworkType::ANDROID_NETWORK;
    default:
        return NetworkType::UNDEFINED_NETWORK;
    }
}

std::filesystem::path RequestQueue::RequestsLogPath() {
    return Device::DataFolder() / "requests.bin";
}

double RequestQueue::CalculateDelay(int attempt) {
    return std::min(InitialDelay * std::pow(NextDelayCoeff, attempt), MaxDelay);
}

// Subscribers may queue and cancel calls, so no iterator is held while one is processed.
void RequestQueue::UpdateProviderOnOnUpdate() {
    if (_requests.empty() && _asyncRequests.empty())
        return;
    if (_frozen) {
        Log::Warning("Request queue was frozen");
        return;
    }

    const auto isFinished = [](const Item& item) { return item->Finished; };
    for (size_t i = 0; i < _asyncRequests.size(); ++i)
        ProcessRequest(*Item(_asyncRequests[i]));
    std::erase_if(_asyncRequests, isFinished);

    if (!_requests.empty())
        ProcessRequest(*Item(_requests.front()));
    std::erase_if(_requests, isFinished);
}

void RequestQueue::ProcessRequest(RequestQueueItem& item) {
    // A finished call is still here only if a subscriber to its verdict threw.
    if (item.Finished || item.NextAttemptTimestamp > Time::RealTimeSinceStartup())
        return;
    if (!item.SendTimstamp)
        item.SendTimstamp = DeviceClock::UtcNow();
    if (!item.Loader)
        RunRequest(item);

    if (Time::RealTimeSinceStartup() - item.LoadingBeginTimestamp > ConnectionTimeout) {
        ProcessRequestFail(
            item, fmt::format("Can't process request: Connection timeout. Attemp: {}", item.FailureCount),
            Severity::Passing);
    } else if (item.Loader->State == HttpState::Failed) {
        ProcessRequestFail(
            item, fmt::format("Can't process request: {} Attemp: {}", item.Loader->Error, item.FailureCount),
            Severity::Passing);
    } else if (item.Loader->State == HttpState::Finished) {
        ReadAnswer(item);
    }
}

void RequestQueue::RunRequest(RequestQueueItem& item) {
    if (item.Header) {
        // An answer since the call was queued may have changed these two.
        item.Header->UserId = PlayerId().ToBytes();
        item.Header->SessionId = SessionId;
        item.PostData = MessageCoder::AddSignature(MessagePack::Serialize(DataCollection{
            .Request = MessagePack::Serialize(*item.Header), .Data = item.Data, .State = item.State}));
    }
    if (_config->DebugWriteRequestsOnDisk)
        TryStoreCommandOnDisk(item.PostData);

    item.Loader = Http::Send({.Url = _config->DynamicURL + "/" + item.Method, .Body = item.PostData});
    item.LoadingBeginTimestamp = Time::RealTimeSinceStartup();
}

void RequestQueue::TryStoreCommandOnDisk(const Bytes& postData) const {
    try {
        const std::optional<Bytes> stored = ReadFile(RequestsLogPath());
        BenchmarkRequest requests =
            stored ? MessagePack::Deserialize<BenchmarkRequest>(*stored) : BenchmarkRequest();
        requests.SerializedRequest.value().push_back(postData);
        ReplaceFile(RequestsLogPath(), MessagePack::Serialize(requests));
    } catch (const std::exception&) {
        // A debugging aid must not keep the call from being sent.
        Log::CurrentException(RequestsLogPath().string());
    }
}

void RequestQueue::ProcessRequestFail(RequestQueueItem& item, const std::string& message, Severity severity) {
    Log::Write(severity == Severity::Critical ? LogType::Error : LogType::Info, message);
    ++item.FailureCount;
    ScheduleRestartRequest(item);
    if (item.FailureCount < MaxAttempsToWarning)
        return;

    const bool canPlayOn = _config->EnableOfflineSharedLogic && severity == Severity::Passing;
    (canPlayOn ? OnConnectionWarning : OnConnectionProblem).Raise(nullptr, std::runtime_error(message));
}

void RequestQueue::ReadAnswer(RequestQueueItem& item) {
    const HttpTransfer& answer = *item.Loader;
    const auto retry = [&](const std::string& message) {
        ProcessRequestFail(item, message, Severity::Critical);
    };
    if (answer.Status != HttpOk) {
        return retry(fmt::format("Server return wrong response code: {} with message: {}", answer.Status,
                                 answer.StatusMessage));
    }

    DataCollection collection;
    Response response;
    try {
        collection = MessagePack::Deserialize<DataCollection>(answer.Body);
        if (!collection.Response)
            throw std::runtime_error("the answer has no Response");
        response = MessagePack::Deserialize<Response>(*collection.Response);
    } catch (const std::exception& error) {
        return retry(fmt::format("Can't process request - broken data: {} Attemp: {}", error.what(),
                                 item.FailureCount));
    }
    if (response.ResponseCode == ResponseCode::BAD_SIGNATURE)
        return retry(fmt::format("Can't process request - bad signature. Attemp: {}", item.FailureCount));

    item.Finished = true;
    TakeDefinitions(response);
    if (response.ResponseCode == ResponseCode::OK)
        Succeed(item, response, collection);
    else
        Fail(response);
}

// Only the first answer comes early enough for its definitions to be put in place under the running game.
void RequestQueue::TakeDefinitions(const Response& response) {
    const bool isFirstAnswer = std::exchange(_isFirstRequest, false);
    if (!_definitionsUpdater.IsDefsNewer(response.DefsData))
        return;

    try {
        _definitionsUpdater.SaveDefinitions(*response.DefsData);
    } catch (const std::system_error& error) {
        // The verdict still counts, and the next answer brings the update again.
        Log::Error("Can't store the definitions update: {}", error.what());
        return;
    }
    if (isFirstAnswer)
        _definitionsUpdater.TryUpdateDefinitions();
    else
        OnDefUpdate.Raise(*response.DefsData);
}

void RequestQueue::Succeed(const RequestQueueItem& item, const Response& response,
                           const DataCollection& collection) {
    SessionId = response.SessionId;
    if (response.PlayerId && response.PlayerId->size() == Guid::Size && !DisableWritePlayerIdFromResponse) {
        if (const Guid id = Guid::FromBytes(*response.PlayerId); !id.IsEmpty())
            SetPlayerId(id);
    }
    if (response.ShortId > 0) {
        SetShortId(response.ShortId);
        Log::Info("SHORT ID: {}", response.ShortId);
    }

    try {
        OnComplete.Raise(response, collection);
        if (item.OnComplete)
            item.OnComplete(response, collection);
    } catch (const std::exception& error) {
        Log::Error("Error in processing request '{}' - exception in OnComplete(...) event, check subscribers "
                   "code {}",
                   item.Method, error.what());
    }
}

void RequestQueue::Fail(const Response& response) {
    const bool isWrongSerial = response.ResponseCode == ResponseCode::WRONG_REQUEST_SERIAL_NUMBER;
    const std::string text =
        isWrongSerial ? "Can't process request: wrong request serial number"
                      : fmt::format("Can't process request - bad server response code: {} {}",
                                    TextOf(response.ResponseCode), response.ServerStackTrace.value_or(""));
    Log::Error(isWrongSerial ? text : text + response.DebugInfo.value_or(""));
    OnFailed.Raise(&response, std::runtime_error(text));
}
