/*
 * Runs the engine's network client and its reachability verifier against a real httplib server on
 * a free loopback port. The fixture starts the engine first, then serves from a thread of its own,
 * while the tests send requests on the test's thread and poll them through WaitUntil. Tear-down
 * takes the engine down before the server, so requests still under way at the end of a test do not
 * lose their peer first.
 */
#include "engine/platform/Http.h"

#include "engine/platform/PlatformSystem.h"
#include "engine/platform/ReachabilityVerifier.h"
#include "support/engine/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

class HttpTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.Platform.Http = Http::MakeNetworkClient(); }

    void SetUp() override {
        EngineTest::SetUp();
        _server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.body, "application/octet-stream");
        });
        _server.Get("/empty", [](const auto&, auto& response) { response.status = 204; });
        _server.Get("/portal",
                    [](const auto&, auto& response) { response.set_content("Log in", "text/plain"); });
        // Sleeps far past the 0.02 s timeout used below, yet ends with httplib's default status of
        // 200, so a patient caller still succeeds.
        _server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
        // Binding happens here rather than on the thread, because the port must be known before
        // any test builds a URL from it.
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        WaitUntil([this] { return _server.is_running(); });
    }

    void TearDown() override {
        EngineTest::TearDown();
        // Makes listen_after_bind return, without which the jthread's destructor would wait for
        // ever. The thread is declared after the server, so it is joined while the server still
        // exists.
        _server.stop();
    }

    void WaitUntil(const std::function<bool()>& condition) {
        // The comma operator sleeps a millisecond before each check, which gives the server's
        // threads time to work between polls.
        EXPECT_TRUE(RunUntil([&] { return std::this_thread::sleep_for(1ms), condition(); }, 200));
    }

    HttpTransfer Fetch(HttpRequest request) {
        const std::shared_ptr<HttpTransfer> transfer = Http::Send(std::move(request));
        WaitUntil([&] { return transfer->IsDone(); });
        return *transfer;
    }

    std::string address;

private:
    httplib::Server _server;
    std::jthread _thread;
};

TEST_F(HttpTest, PostsRawBytes) {
    // An empty body, one with zero bytes that would cut a C string short, and one too large for a
    // single small read.
    for (const Bytes& body : {Bytes{}, Bytes{0, 255, 0, 13}, Bytes(300'000, 7)}) {
        const HttpTransfer answer = Fetch({.Url = address + "/echo", .Body = body});
        EXPECT_TRUE(answer.Succeeded());
        EXPECT_TRUE(answer.Body == body);
    }
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerAndNoAnswerIsAFailure) {
    const HttpTransfer missing = Fetch({.Url = address + "/missing"});
    EXPECT_EQ(missing.State, HttpState::Finished);
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.StatusMessage, "Not Found");

    // Three ways to get no answer: a 20 ms limit on a reply that takes 300 ms, a port where no
    // server is expected, and a scheme that is not HTTP.
    for (const HttpRequest& request : {HttpRequest{.Url = address + "/slow", .Timeout = 0.02f},
                                       {.Url = "http://127.0.0.1:1"},
                                       {.Url = "file:///etc/passwd"}}) {
        const HttpTransfer failed = Fetch(request);
        EXPECT_EQ(failed.State, HttpState::Failed) << request.Url;
        EXPECT_NE(failed.Error, "");
    }
}

TEST_F(HttpTest, AnAbortedOrDroppedTransferDisturbsNoOther) {
    const std::shared_ptr<HttpTransfer> aborted = Http::Send({.Url = address + "/slow"});
    std::shared_ptr<HttpTransfer> dropped = Http::Send({.Url = address + "/slow"});
    // Lets both transfers get under way, so that one is aborted and the other loses the test's
    // reference in mid-flight.
    RunFrames();
    aborted->Abort();
    dropped.reset();
    EXPECT_TRUE(Fetch({.Url = address + "/slow"}).Succeeded());
    // Checked after another slow fetch has finished, so a late answer to the aborted request has
    // had time to arrive and must not have changed its state.
    EXPECT_EQ(aborted->State, HttpState::Aborted);
}

TEST_F(HttpTest, TheVerifierTellsTheInternetFromAPortal) {
    using enum ReachabilityVerifier::Status;
    const std::pair<std::string, ReachabilityVerifier::Status> cases[] = {
        {"", Verified},
        {address + "/empty", Verified},
        {address + "/portal", CaptivePortal},
        {"http://127.0.0.1:1", Error}};
    for (const auto& [url, status] : cases) {
        PlatformSystem::Options().Reachability = NetworkReachability::ViaLocalNetwork;
        auto& verifier = *Spawn(R"({"components": {"ReachabilityVerifier": {"ProbeUrl": ")" + url + "\"}}}")
                              .GetComponent<ReachabilityVerifier>();
        verifier.ChooseDetectionMethod();
        verifier.StartRoutine(verifier.KeepStatusCurrent());
        WaitUntil([&] { return verifier.CurrentStatus() != Pending; });
        EXPECT_EQ(verifier.CurrentStatus(), status) << url;

        // Nothing is called on the verifier after this: the routine already running has to notice
        // the loss by itself. The next case sets the network back at its start.
        PlatformSystem::Options().Reachability = NetworkReachability::NotReachable;
        RunSeconds(5);
        EXPECT_EQ(verifier.CurrentStatus(), Offline);
    }
}

} // namespace
