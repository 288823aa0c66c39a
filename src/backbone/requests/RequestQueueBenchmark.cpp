#include "backbone/requests/RequestQueueBenchmark.h"

#include "backbone/Config.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/storage/Storage.h"
#include "base/Files.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "formats/MessagePack.h"
#include "utils/UpdateProvider.h"

namespace {

// A recorded body as another player would have sent it.
Bytes SentBy(const std::optional<Bytes>& playerId, ByteView body) {
    auto collection = MessagePack::Deserialize<DataCollection>(MessageCoder::GetData(body));
    auto header = MessagePack::Deserialize<Request>(collection.Request.value());
    header.UserId = playerId;
    collection.Request = MessagePack::Serialize(header);
    return MessageCoder::AddSignature(MessagePack::Serialize(collection));
}

} // namespace

void RequestQueueBenchmark::OnCreate() {
    // The made-up players must neither take the real one's identity nor add to the recording.
    const auto config = std::make_shared<Config>(*Resolve<Config>());
    config->DebugWriteRequestsOnDisk = false;
    const auto container = std::make_shared<Container>();
    container->RegisterInstance<Config>(config)
        .RegisterInstance<IStorage>(std::make_shared<Storage>(":memory:"))
        .RegisterSingleton<RequestQueue>();
    ContainerExtensions::RegisterSceneSingleton<UpdateProvider>(*container, Lifespan::Persistent);
    ContainerHolder::SetContainer(container);
    BuildUp(this);

    if (const std::optional<Bytes> file = ReadFile(RequestQueue::RequestsLogPath()))
        _recorded = MessagePack::Deserialize<BenchmarkRequest>(*file).SerializedRequest.value();

    // With no id kept, each pass is handed a new one.
    _requestQueue->DisableWritePlayerIdFromResponse = true;
    // A failed answer never reaches its callback.
    _requestQueue->OnFailed.Subscribe(this, [this](const Response* response, const std::exception&) {
        if (_unanswered > 0)
            OnAnswer(*response);
    });
    _startTime = Time::RealTimeSinceStartup();
    RunPass();
}

void RequestQueueBenchmark::RunPass() {
    ++_pass;
    Preferences::SetInt(PlayerPrefKeys::PlayerIdKey, -1);
    _requestQueue->SendRequest(
        "InitRequest", {.InitRequest = InitRequest()},
        [self = Ref<RequestQueueBenchmark>(this)](const Response& greeting, const DataCollection&) {
            self->Replay(greeting);
        });
}

void RequestQueueBenchmark::Replay(const Response& greeting) {
    const auto onAnswer = [self = Ref<RequestQueueBenchmark>(this)](
                              const Response& response, const DataCollection&) { self->OnAnswer(response); };
    for (const Bytes& body : _recorded)
        _requestQueue->SendRequestSerialized(SentBy(greeting.PlayerId, body), onAnswer);
    _unanswered = _recorded.size();
    _totalRequests += _recorded.size();
}

void RequestQueueBenchmark::OnAnswer(const Response& response) {
    if (response.ResponseCode != ResponseCode::OK)
        Log::Warning(NameOf(response.ResponseCode));
    if (--_unanswered > 0)
        return;
    if (_pass < _passes)
        return RunPass();

    Log::Info("Total requests: {}", _totalRequests);
    Log::Info("Spent time: {}", Time::RealTimeSinceStartup() - _startTime);
}
