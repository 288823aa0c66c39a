/*
 * Checks the components that find out whether the internet or the server can be reached, and how
 * fast. They run against the loopback server, which a test stops to cut the connection. Outcomes
 * arrive through callbacks while frames run, or as the return value of a blocking wait, which is
 * meant for worker threads.
 */
#include "backbone/BackboneFixture.h"
#include "backbone/probes/ConnectionChecker.h"
#include "backbone/probes/InternetChecker.h"
#include "backbone/probes/InternetReachability.h"
#include "backbone/probes/PingServers.h"

#include <future>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class ProbesTest : public BackboneFixture {
protected:
    // The outcomes in the order they were reported: + for connected, - for not.
    std::string heard;
};

TEST_F(ProbesTest, APeriodicCheckerReportsEachChangeOnce) {
    Boot(Mode::Local);
    const std::string json =
        R"({"components": {"InternetChecker": {"updateMode": "Periodic", "updateInterval": 0.1,
                                                                    "address": ")" +
        ServerUrl() + R"("}}})";
    InternetChecker& checker = *Spawn(json).GetComponent<InternetChecker>();
    checker.onConnectionStatusChanged.Subscribe(this,
                                                [this](bool connected) { heard += connected ? '+' : '-'; });

    ASSERT_TRUE(PlayUntil([&] { return checker.IsConnected(); }));
    // Time for several more checks at 0.1 seconds each; since the status stays the same, none of
    // them may add a second +.
    Play(0.5);
    StopServer();
    ASSERT_TRUE(PlayUntil([&] { return !checker.IsConnected(); }));
    EXPECT_EQ(heard, "+-");
}

TEST_F(ProbesTest, CallersShareOneConnectionCheckAndItsOutcome) {
    Boot(Mode::Online);
    ConnectionChecker& checker = Scene::CreateObject("Checker").AddComponent<ConnectionChecker>();
    const auto check = [&](float timeout) {
        checker.CheckConnection([&] { heard += '+'; }, [&] { heard += '-'; }, timeout);
    };
    check(30);
    check(30);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(calls, SizeIs(2)) << "the clock's own request, and one for both checks";

    StopServer();
    // The callers have their own timeouts, 2 and 30 seconds, and 31 seconds outlast both. Each
    // must hear of the failure exactly once.
    check(2);
    check(30);
    Play(31);
    EXPECT_EQ(heard, "++--");
    EXPECT_EQ(Queue().CurrentRequestFailureCount(), 0) << "the request was withdrawn";
}

TEST_F(ProbesTest, ACheckStartedByACallbackWaitsForAnAnswerOfItsOwn) {
    Boot(Mode::Online);
    ConnectionChecker& checker = Scene::CreateObject("Checker").AddComponent<ConnectionChecker>();
    // Runs inside the report of the first check, with the server already stopped. A + would mean
    // that the new check had been given the outcome still being delivered; only its own attempt
    // can yield the -.
    const auto checkAgain = [&] {
        StopServer();
        checker.CheckConnection([&] { heard += '+'; }, [&] { heard += '-'; }, 2);
    };
    checker.CheckConnection(checkAgain, {}, 30);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "-");
}

TEST_F(ProbesTest, OnlyTheExpectedAnswerVerifiesAConnection) {
    Boot(Mode::Local);
    const auto verifier = [&](int status) {
        const std::string fields =
            fmt::format(R"("address": "{}", "expectedStatus": {})", ServerUrl(), status);
        return Spawn(R"({"components": {"InternetReachabilityDI": {)" + fields + "}}}")
            .GetComponent<InternetReachabilityDI>();
    };
    // The server answers with 204, so the probe that expects 200 is in the position of one behind
    // a login page: it gets an answer, but the wrong one.
    const InternetReachabilityDI* behindAPortal = verifier(200);
    const InternetReachabilityDI* direct = verifier(204);
    ASSERT_TRUE(PlayUntil([&] { return direct->HasInternet(); }));
    // The other probe has succeeded by now; this gives the one that must fail time to get its
    // answer too.
    Play(1);
    EXPECT_FALSE(behindAPortal->HasInternet());
    // The probe is resolved in the capture, on the test's own thread, and only the wait is handed
    // over. A timeout of 0 is enough because the connection is verified already.
    EXPECT_TRUE(std::async([probe = Resolve<IInternetReachability>().Get()] {
                    return probe->WaitInternet(0);
                }).get());
}

TEST_F(ProbesTest, OnlyAWorkerMayWaitForTheInternet) {
    Boot(Mode::Local, R"({"DynamicURL": "http://127.0.0.1:1/api"})");
    Scene::CreateObject("Init").AddComponent<InternetReachabilityInit>();
    RunFrames();
    IInternetReachability& refused = *Resolve<IInternetReachability>();
    EXPECT_FALSE(std::async([&] { return refused.WaitInternet(10); }).get());
    // On the main thread the wait is refused whatever its timeout, as blocking would stop the
    // frames. Only this refusal logs an error; the worker's vain wait above does not.
    EXPECT_FALSE(refused.WaitInternet(60'000));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't wait on main thread"));
}

TEST_F(ProbesTest, APingMeasuresConnectionsAndOutlivesItsComponentSafely) {
    Boot(Mode::Local);
    // The port is what follows the last colon of the server's address.
    const auto port = static_cast<uint16_t>(std::stoi(ServerUrl().substr(ServerUrl().rfind(':') + 1)));
    EXPECT_LT(PingServers::TcpPingServer("127.0.0.1", {}, port), 1000);

    PingServers& pings = Scene::CreateObject("Pings").AddComponent<PingServers>();
    RunFrames();
    EXPECT_EQ(PingServers::ChosenServer()->Name, "EU");
    // No measurement has come in yet, and 1000 stands in for one; a real ping to loopback stays
    // below it, as checked above.
    EXPECT_EQ(PingServers::CurrentPing(), 1000);
    // Destroyed while its pings may still be under way; the two seconds after let late results
    // arrive without their component.
    DestroyImmediately(pings.Object());
    Play(2);
}

} // namespace
