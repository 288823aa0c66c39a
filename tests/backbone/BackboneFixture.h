#pragma once

#include "backbone/commands/CommandProcessor.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/storage/Storage.h"
#include "backend/Backend.h"
#include "backend/LoopbackServer.h"
#include "core/di/ContainerHolder.h"
#include "support/engine/EngineTest.h"

namespace SQLite {
class Database;
}

enum class Mode { Local, Offline, Online };

// The client's backbone over the sample definitions, with its real database, and a real backend on loopback.
class BackboneFixture : public EngineTest, public Tracked {
protected:
    // A request as the server received it.
    struct Call {
        std::string Path;
        Request Header;
        CommandBatch Batch;
    };

    void SetUp() override;
    void Configure(EngineOptions& options) override;
    void RegisterComponents(ComponentRegistry& registry) override;

    // Adds to the services of each start, before any of them is made.
    virtual void RegisterServices(Container& /*container*/) {}

    // Starts the game, or quits it and starts it again, as far as the first frame.
    void Boot(Mode mode, std::string_view settings = "{}");
    void StartServer();
    void StopServer() { _server.reset(); }
    std::string ServerUrl() const;

    // Runs frames, and the server between them, for at most so many seconds of the game's clock.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = 60);
    void Play(double seconds);
    // Until all commands so far have had their verdict and left the log.
    bool PlayUntilUploaded();
    // Sends one request and waits until it has its verdict.
    void Ask();

    // Makes the server change each verdict before it goes out.
    void AlterAnswers(std::function<void(Response&)> alter);
    // The serial numbers of each batch received so far.
    std::vector<std::vector<int32_t>> Batches() const;

    // One command, which changes the state in a way that no earlier one did.
    static void DoSomething();
    static ISharedLogic& Logic() { return *Resolve<ISharedLogic>(); }
    static IStorage& Store() { return *Resolve<IStorage>(); }
    static RequestQueue& Queue() { return *Resolve<RequestQueue>(); }
    static CommandProcessor& Processor() { return CommandProcessor::Instance(); }
    static int32_t SavedSerial();
    // A connection of its own to the game's database.
    static SQLite::Database OpenDatabase();

    std::optional<Backend> backend;
    // How the server answers; by default, as the backend does.
    LoopbackServer::Handler answer;
    std::vector<Call> calls;
    int saves = 0;

private:
    void Record(const std::string& path, ByteView body);

    std::optional<LoopbackServer> _server;
    int _port = 0;
};
