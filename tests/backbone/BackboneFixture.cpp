/*
 * Runs the client's backbone against a loopback HTTP server inside the test process. SetUp starts
 * the server, and Boot starts the engine, fills the container and builds the logic from the saved
 * profile, so booting again acts like a restart of the game. Requests are served just while
 * PlayUntil or a helper built on it runs, since that is where frames and server answers take
 * turns. What arrives is decoded into calls, from which Batches reads the uploaded commands.
 */
#include "backbone/BackboneFixture.h"

#include "backbone/BackboneComponents.h"
#include "backbone/Config.h"
#include "backbone/requests/SharedTime.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/platform/Http.h"
#include "formats/MessagePack.h"
#include "support/logic/Playthrough.h"
#include "utils/UpdateProvider.h"

#include <SQLiteCpp/Database.h>

using namespace ContainerExtensions;

void BackboneFixture::SetUp() {
    Provide("sharedConfig", R"({"SharedLogicCrc": 4294967295, "DefinitionsVersion": 7})");
    StartServer();
}

void BackboneFixture::Configure(EngineOptions& options) {
    // Requests go through a real network client, so the whole HTTP path is exercised.
    options.Platform.Http = Http::MakeNetworkClient();
}

void BackboneFixture::RegisterComponents(ComponentRegistry& registry) {
    RegisterBackboneComponents(registry);
}

void BackboneFixture::Boot(Mode mode, std::string_view settings) {
    StartEngine();
    MessageCoder::SetAuthKey(std::string(32, '7'));

    Container& container = ContainerHolder::Container();
    const std::shared_ptr<Definitions> definitions = SampleDefinitions();
    container.RegisterInstance<Definitions>(definitions).RegisterInstance<IGameDefinitions>(definitions);
    // The queue also acts as the player id provider; resolving it here hands out the same
    // singleton.
    container.RegisterSingleton<RequestQueue>().RegisterCustom<IPlayerIdProvider>(
        [] { return Resolve<RequestQueue>(); });
    RegisterSettingsAsset<Config>(container);
    RegisterSceneSingleton<UpdateProvider>(container, Lifespan::Persistent);
    RegisterSceneSingleton<CommandProcessor>(container, Lifespan::Persistent);
    RegisterSceneSingleton<SharedTime>(container, Lifespan::Persistent);

    Config& config = *Resolve<Config>();
    config.UseLocalState = mode == Mode::Local;
    config.EnableOfflineSharedLogic = mode == Mode::Offline;
    config.DynamicURL = ServerUrl() + "api";
    config.LogServer = ServerUrl();
    // Merged last, so a test's settings override the mode and the addresses above, and before
    // RegisterServices, so the services are set up with the final values.
    config.MergeWith(settings);
    RegisterServices(container);

    // The result is dropped: the call is there to create the queue before the profile is read and
    // the logic is built.
    Resolve<RequestQueue>();
    const std::optional<Bytes> saved = Store().UserProfile();
    const auto logic = std::make_shared<SharedLogicCore>(
        saved ? Serializer::Deserialize<S::UserProfile>(*saved) : NewProfile(), definitions);
    container.RegisterInstance<ISharedLogic>(logic);

    // Counts from zero after each boot.
    saves = 0;
    Processor().OnSyncFinished.Subscribe(this, [this] { ++saves; });
    RunFrames();
}

void BackboneFixture::StartServer() {
    StopServer();
    // Passing the last port back in brings a restarted server up at the same address, so the URLs
    // that Boot put into the config still hold. The backend starts afresh, and answer loses any
    // change made by AlterAnswers.
    _port = _server.emplace(_port).Port();
    backend.emplace(SampleDefinitions(), DefsData());
    answer = [this](const std::string&, ByteView body) {
        return LoopbackServer::Reply{.Body = backend->Answer(body)};
    };
}

std::string BackboneFixture::ServerUrl() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

bool BackboneFixture::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const auto serve = [this](const std::string& path, ByteView body) {
        // Recorded before answering, so a request is kept even if its answer is altered or fails.
        Record(path, body);
        return answer(path, body);
    };
    const auto serveAndCheck = [&] {
        // With the server stopped, frames still run but nobody answers, which is how a test plays
        // through an outage.
        if (_server)
            _server->AnswerWaiting(serve, std::chrono::milliseconds(1));
        return condition();
    };
    return RunUntil(serveAndCheck, seconds);
}

void BackboneFixture::Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool BackboneFixture::PlayUntilUploaded() {
    return PlayUntil([] {
        // Commands may be in memory, on their way or in the store; the upload is complete when all
        // three are empty.
        return !Processor().HaveDataInRAM() && Processor().NoRequestInProgress() &&
               !Store().IsHaveAnyCommands();
    });
}

void BackboneFixture::Ask() {
    const RequestQueue::Item item = Queue().SendRequest("SyncTime", {.SyncTime = SyncTime()}, {});
    ASSERT_TRUE(PlayUntil([&] { return item->Finished; }));
}

void BackboneFixture::AlterAnswers(std::function<void(Response&)> alter) {
    // The answer is packed twice: a collection whose Response is itself a packed message. Both
    // layers are opened, the inner one is changed, and both are packed again. alter is captured by
    // value, so it outlives this call.
    answer = [this, alter](const std::string&, ByteView body) {
        auto collection = MessagePack::Deserialize<DataCollection>(backend->Answer(body));
        auto response = MessagePack::Deserialize<Response>(*collection.Response);
        alter(response);
        collection.Response = MessagePack::Serialize(response);
        return LoopbackServer::Reply{.Body = MessagePack::Serialize(collection)};
    };
}

std::vector<std::vector<int32_t>> BackboneFixture::Batches() const {
    std::vector<std::vector<int32_t>> batches;
    for (const Call& call : calls) {
        // Other requests are skipped, so uploads of commands 1 and 2 and then 3 give {{1, 2},
        // {3}}. A batch sent twice appears twice.
        if (!call.Header.ProcessCommandsBatchRequest)
            continue;
        std::vector<int32_t>& serials = batches.emplace_back();
        for (const Command& command : *call.Batch.commandsList)
            serials.push_back(command.SerialNumber);
    }
    return batches;
}

void BackboneFixture::DoSomething() {
    // The serial number in the name keeps storages apart as commands are added.
    SharedLogicCommand::StorageModule::CreateStorage(fmt::format("chest {}", Logic().CommandSerialNumber()),
                                                     1);
}

int32_t BackboneFixture::SavedSerial() {
    // Reads the store and not the running logic, so it shows what a restart would find; 0 means
    // nothing is saved.
    const std::optional<Bytes> saved = Store().UserProfile();
    return saved ? Serializer::Deserialize<S::UserProfile>(*saved).CommandSerialNumber : 0;
}

SQLite::Database BackboneFixture::OpenDatabase() {
    // Without the create flag this throws if the database file does not exist yet.
    return SQLite::Database(Storage::DefaultPath().string(), SQLite::OPEN_READWRITE);
}

void BackboneFixture::Record(const std::string& path, ByteView body) {
    // Calls outside /api, such as those to the log server, are kept with their path alone; Header
    // and Batch stay at their defaults.
    Call& call = calls.emplace_back(Call{path});
    if (!path.starts_with("/api"))
        return;
    const auto collection = MessagePack::Deserialize<DataCollection>(MessageCoder::GetData(body));
    call.Header = MessagePack::Deserialize<Request>(*collection.Request);
    if (collection.Data)
        call.Batch = MessagePack::Deserialize<CommandBatch>(*collection.Data);
}
