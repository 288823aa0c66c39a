/*
 * Checks how requests are queued, sent, repeated and ended, and what an answer brings along
 * besides its verdict: the player's identity, the server's time and new definitions. The tests
 * replace or alter the server's answers, run frames until the queue has reacted, and compare the
 * calls received, the events raised and the errors logged. Requests in the synchronous line wait
 * for the one before them, so one that keeps failing holds up the rest; several tests rely on
 * that.
 */
#include "backbone/BackboneFixture.h"
#include "backbone/Config.h"
#include "backbone/requests/NetworkState.h"
#include "backbone/requests/RequestQueueBenchmark.h"
#include "backbone/requests/SharedTime.h"
#include "base/Json.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "formats/MessagePack.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Reply = LoopbackServer::Reply;

// Names and texts belong together by position; a test can pass fewer texts than names to make a
// bad update.
DefsData Update(int32_t version, std::vector<std::string> names, std::vector<std::string> texts) {
    return {std::move(names), std::move(texts), version};
}

// Has no Wood, so whether Wood can still be found tells whether this table has replaced the old
// one.
const std::string NewItems = R"([{"Id": "Amber"}])";

class RequestQueueTest : public BackboneFixture {
protected:
    // Subscribes after the boot because each start makes its services anew. The letters record the
    // order of events: P for a problem, W for a warning, D for new definitions.
    void BootAndListen(Mode mode) {
        Boot(mode);
        troubles.clear();
        Queue().OnConnectionProblem.Subscribe(this, [this] { troubles += 'P'; });
        Queue().OnConnectionWarning.Subscribe(this, [this] { troubles += 'W'; });
        Queue().OnDefUpdate.Subscribe(this, [this] { troubles += 'D'; });
    }

    void WaitForFailures(int count) {
        ASSERT_TRUE(PlayUntil([=] { return Queue().CurrentRequestFailureCount() == count; }));
    }

    static bool HasItem(std::string_view id) { return Resolve<Definitions>()->ItemDefDict.Contains(id); }

    std::string troubles;
};

TEST_F(RequestQueueTest, AnAnswersIdentityGoesWithCallsQueuedBeforeItAndOutlastsARestart) {
    Boot(Mode::Online);
    Ask();
    const Guid id = Queue().PlayerId();

    // Both calls were queued before any answer came. The second still carries the new id and
    // session, so a header is filled in when its request goes out, not when it is queued.
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(calls[0].Path, "/api/SyncTime");
    EXPECT_EQ(calls[0].Header.UserId, Guid().ToBytes());
    EXPECT_EQ(calls[0].Header.SharedLogicVersion, -1);
    EXPECT_EQ(calls[0].Header.DefsVersion, 7);
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_EQ(calls[1].Header.UserId, id.ToBytes());
    EXPECT_NE(calls[1].Header.SessionId, 0);

    Boot(Mode::Online);
    AlterAnswers([](Response& response) {
        // The verdict is OK, but a player id of 5 bytes and a timestamp of -1 are both unusable.
        // They are ignored one by one: the id from before the restart stays, and the clock remains
        // unsynced.
        response = {.ResponseCode = ResponseCode::OK, .PlayerId = Bytes(5, 1), .Timestamp = -1};
    });
    Ask();
    EXPECT_EQ(Queue().PlayerId(), id);
    EXPECT_EQ(Queue().ShortId(), 1);
    EXPECT_FALSE(Resolve<SharedTime>()->IsSynced());
}

TEST_F(RequestQueueTest, ASilentServerIsTriedEverySixteenSecondsAndReportedFromTheThirdTime) {
    BootAndListen(Mode::Online);
    clock->SetFrameSeconds(0.1);
    answer = [](const std::string&, ByteView) { return std::nullopt; };
    WaitForFailures(2);
    EXPECT_EQ(troubles, "");
    WaitForFailures(3);
    EXPECT_EQ(troubles, "P");
    // The first failure comes after 15 seconds and the next two 16 seconds apart, 47 together.
    EXPECT_NEAR(Time::RealTimeSinceStartup(), 15 + 16 + 16, 1);
}

TEST_F(RequestQueueTest, OfflineAnAbsentServerIsAWarningButABadAnswerIsAProblem) {
    const auto withVerdict = [](ResponseCode code) {
        return MessagePack::Serialize(DataCollection{.Response = MessagePack::Serialize(Response{code})});
    };
    const std::pair<Reply, const char*> cases[] = {
        {{500}, "Server return wrong response code: 500"},
        {{200, ToBytes("<html>")}, "broken data"},
        {{200, MessagePack::Serialize(DataCollection())}, "broken data"},
        {{200, withVerdict(ResponseCode::BAD_SIGNATURE)}, "bad signature. Attemp: 5"},
    };

    StopServer();
    BootAndListen(Mode::Offline);
    NetworkState& network = Scene::CreateObject("Network").AddComponent<NetworkState>();
    network.OnTimeToReplaceStateOnServer.Subscribe(this, [this] { troubles += '!'; });
    // Two failures are still below the number at which an absent server is reported, so they add
    // no letter.
    WaitForFailures(2);
    StartServer();
    for (const auto& [reply, error] : cases) {
        answer = [reply = reply](const std::string&, ByteView) { return reply; };
        // The same request fails throughout and its count keeps rising: 3, 4, 5 and 6 over the
        // four cases. Five failures precede the bad signature, hence the 5 in its message.
        WaitForFailures(Queue().CurrentRequestFailureCount() + 1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    StopServer();
    WaitForFailures(7);
    StartServer();
    Ask();
    // One P for each of the four bad answers, W for the seventh failure, with the server gone
    // again, and ! once it is back.
    EXPECT_EQ(troubles, "PPPPW!");
}

TEST_F(RequestQueueTest, AnAsynchronousCallOvertakesOneThatHoldsUpTheLine) {
    Boot(Mode::Online);
    // Leaves every call but InitRequest without an answer, so that SyncTime blocks the line.
    answer = [this](const std::string& path, ByteView body) {
        return path == "/api/InitRequest" ? std::optional(Reply{.Body = backend->Answer(body)})
                                          : std::nullopt;
    };
    const auto send = [](RequestQueue::Line line) {
        return Queue().SendRequest("InitRequest", {.InitRequest = InitRequest()}, {}, {}, {}, line);
    };
    Queue().SendRequest("SyncTime", {.SyncTime = SyncTime()}, {});
    const RequestQueue::Item inLine = send(RequestQueue::Line::Synchronous);
    const RequestQueue::Item aside = send(RequestQueue::Line::Asynchronous);
    ASSERT_TRUE(PlayUntil([&] { return aside->Finished; }));
    // The call in line has not even been sent, though it was queued before the one that has
    // finished.
    EXPECT_FALSE(inLine->SendTimstamp);
}

TEST_F(RequestQueueTest, AVerdictEndsItsCallAndLeavesTheRestInLine) {
    Boot(Mode::Online);
    // Gets the earlier calls out of the way, so that the three codes below meet exactly the three
    // calls sent here.
    Ask();
    std::vector<std::string> heard;
    Queue().OnFailed.Subscribe(
        this, [&](const Response*, const std::exception& error) { heard.push_back(error.what()); });
    // One code is used up per answer, so a repeated request would shift the rest. The first two
    // codes end their calls as failures and the third as a success.
    AlterAnswers([codes = std::deque{0, 14, 2}](Response& response) mutable {
        response = {
            .ResponseCode = ResponseCode{codes.front()}, .ServerStackTrace = "at", .DebugInfo = " more"};
        codes.pop_front();
    });
    const auto send = [&] {
        Queue().SendRequest("SyncTime", {.SyncTime = SyncTime()},
                            [&](const Response&, const DataCollection&) { heard.push_back("done"); });
    };
    for (int i = 0; i < 3; ++i)
        send();

    ASSERT_TRUE(PlayUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("Can't process request - bad server response code: 0 at",
                                   "Can't process request: wrong request serial number", "done"));
    // The server's debug text goes to the log only; subscribers of OnFailed get the message
    // without it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(heard[0] + " more", heard[1]));

    calls.clear();
    Queue().Freeze();
    send();
    Play(0.5);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(RequestQueueTest, DefinitionsApplyAtOnceFromTheFirstAnswerAndOtherwiseAtTheNextStart) {
    BootAndListen(Mode::Online);
    const ItemDef& wood = Resolve<Definitions>()->ItemDefDict.At("Wood");
    AlterAnswers([](Response& response) { response.DefsData = Update(8, {"Items"}, {NewItems}); });
    Ask();
    EXPECT_TRUE(HasItem("Amber"));
    // The new table holds only Amber, yet a reference taken before the update must remain
    // readable, so the old definitions have to outlive their replacement.
    EXPECT_EQ(wood.Id, "Wood");
    EXPECT_EQ(troubles, "");

    AlterAnswers(
        [](Response& response) { response.DefsData = Update(9, {"Items"}, {R"([{"Id": "Jade"}])"}); });
    Ask();
    EXPECT_EQ(troubles, "D");
    // By now the game is running on version 8, so version 9 is announced and stored but applied
    // only by the next start.
    EXPECT_FALSE(HasItem("Jade"));

    Boot(Mode::Local);
    EXPECT_TRUE(HasItem("Jade"));
}

TEST_F(RequestQueueTest, ABadUpdateChangesNoTableButIsNotAskedForAgain) {
    Boot(Mode::Local);
    // The faults are a second table with broken JSON, a name without a text, and neither names nor
    // texts. In the first two the items are fine by themselves, so Wood would vanish if tables
    // were applied one at a time.
    for (const DefsData& update :
         {Update(9, {"Items", "Traders"}, {NewItems, "[{"}), Update(9, {"Items", "Traders"}, {NewItems}),
          DefsData{std::nullopt, std::nullopt, 9}}) {
        DefinitionsUpdater::SaveDefinitions(update);
        // The version is recorded although the data was rejected; otherwise the server would send
        // the same bad update again and again.
        EXPECT_EQ(DefinitionsUpdater().DefinitionsVersion(), 9);
        EXPECT_TRUE(HasItem("Wood"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Invalid definitions data: ")));
    }

    dataFolder.Write("definitions_mp.bin", "junk");
    // An unreadable file counts as none, which leads back to the version that the game starts
    // with.
    EXPECT_EQ(DefinitionsUpdater().DefinitionsVersion(), 7);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(RequestQueueTest, TheClockFollowsTheServerAndStandsStillAfterHalfAnHourWithoutIt) {
    const DateTime noon(2030, 1, 1, 12);
    Boot(Mode::Online);
    SharedTime& time = *Resolve<SharedTime>();
    time.OnTimeDesync.Subscribe(this, [this] { troubles += '-'; });
    time.OnTimeSync.Subscribe(this, [this] { troubles += '+'; });
    AlterAnswers([&](Response& response) { response.Timestamp = noon.Ticks(); });
    ASSERT_TRUE(PlayUntil([&] { return time.IsSynced(); }));
    RunSeconds(2);
    EXPECT_NEAR((time.Now() - noon).TotalSeconds(), 2, 0.05);

    // Pausing and resuming drops the sync, so the clock starts from noon again at the next answer.
    Application::SetPaused(true);
    Application::SetPaused(false);
    ASSERT_TRUE(PlayUntil([&] { return time.IsSynced(); }));
    // No request can renew the sync from here on.
    Queue().Freeze();
    clock->SetFrameSeconds(60);
    // At a minute per frame this is 29 minutes, inside the half hour. Two more make 31, and the
    // clock falls back to the last time the server gave and stays there.
    RunFrames(29);
    EXPECT_NEAR((time.Now() - noon).TotalMinutes(), 29, 0.1);
    RunFrames(2);
    EXPECT_EQ(time.Now(), noon);
    EXPECT_EQ(time.Now(), noon);
    EXPECT_EQ(troubles, "+-+-");
}

TEST_F(RequestQueueTest, RecordedRequestsCanBeReplayedAsNewPlayers) {
    Boot(Mode::Online, R"({"DebugWriteRequestsOnDisk": true})");
    DoSomething();
    ASSERT_TRUE(PlayUntilUploaded());

    Boot(Mode::Local);
    // Booted locally, the game sends nothing of its own; turning the flag off afterwards lets the
    // replayed requests out.
    Resolve<Config>()->UseLocalState = false;
    calls.clear();
    Spawn(R"({"components": {"RequestQueueBenchmark": {"_passes": 2}}})");
    ASSERT_TRUE(PlayUntil([&] { return log.Contains("Total requests: 4"); }));
    // Two passes over two recorded requests make the total of 4, while the server sees 6, one more
    // per pass. Calls 2 and 5 are thus the last of each pass, and their user ids must differ.
    ASSERT_THAT(calls, SizeIs(6));
    EXPECT_NE(calls[2].Header.UserId, calls[5].Header.UserId);
}

TEST_F(RequestQueueTest, AnUnreadableSharedConfigOrOverrideChangesNothing) {
    Provide("sharedConfig", R"({"DefinitionsVersion": 3, "SharedLogicCrc": "many"})");
    Boot(Mode::Local);
    Config& config = *Resolve<Config>();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Can't parse sharedConfig.json ")));
    // The version in the text is fine by itself, but one bad field discards the whole config, so
    // it stays 0 and not 3.
    EXPECT_EQ(config.SharedConfig.DefinitionsVersion, 0u);

    // The unknown key comes after a valid one, so UseLocalState keeps its value only if nothing is
    // applied before the whole text has been accepted.
    EXPECT_THROW(config.MergeWith(R"({"UseLocalState": false, "Typo": 1})"), JsonError);
    EXPECT_TRUE(config.UseLocalState);
}

} // namespace
