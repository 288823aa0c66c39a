/*
 * Drives the game's commands through the processor, its database and a loopback backend, and
 * checks that play, disk and server end up with the same state. A test boots in a mode, sends
 * commands, runs frames so that they are saved and uploaded, then compares serial numbers, batches
 * and state hashes. Commands take effect at once, while saving waits for a flush, so the order of
 * sends and frames decides what a test sees. A second Boot stands for a restart and shows what the
 * disk kept. FailingWrites repeats one scenario in the three modes while a second connection makes
 * the writes fail.
 */
#include "backbone/BackboneFixture.h"
#include "backbone/requests/RequestQueueEventProcessor.h"
#include "base/UtcClock.h"
#include "rules/storage/StorageModule.h"
#include "support/logic/Playthrough.h"

#include <SQLiteCpp/Database.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace Send = SharedLogicCommand;

namespace {

using Serials = std::vector<int32_t>;

class CommandProcessorTest : public BackboneFixture {
protected:
    // Rebuilds the rules from the profile that the backend holds for the current player and hashes
    // that state, so equality with Logic()'s hash means that the server's replay reached the same
    // result. Needs a backend that knows the player already, since value() throws on an empty
    // optional.
    int32_t ServerHash() {
        const Bytes profile = backend->ProfileOf(Queue().PlayerId()).value();
        return SharedLogicCore(Serializer::Deserialize<S::UserProfile>(profile), SampleDefinitions())
            .GetStateControlHash();
    }

    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    void PlayUntilBlocked() {
        ASSERT_TRUE(PlayUntil([] { return Processor().BlockedUntilGameRestart; }));
    }
};

TEST_F(CommandProcessorTest, TheCommandsOfAFrameShareOneSaveThatSurvivesARestart) {
    Boot(Mode::Local);
    Send::StorageModule::CreateStorage("bag", 4);
    Send::StorageModule::AddItem("Wood", 5, 1, "bag", 2);
    Send::ExpirienceModule::ConsumeExpirience("Hero", 120);
    // The three commands have changed the state already, but no frame has run since, so the disk
    // is still at serial 0.
    EXPECT_EQ(SavedSerial(), 0);
    RunFrames(5);
    EXPECT_EQ(saves, 1);

    const int32_t hash = Logic().GetStateControlHash();
    Boot(Mode::Local);
    Play(0.5);
    EXPECT_EQ(Logic().CommandSerialNumber(), 3);
    EXPECT_EQ(Logic().GetStateControlHash(), hash);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(CommandProcessorTest, SettingsDecideWhenAFlushIsDue) {
    Boot(Mode::Local, R"({"DontPackMultipleCommands": true})");
    DoSomething();
    DoSomething();
    // Without packing, a command is saved within its own call: two commands make two saves before
    // any frame has run.
    EXPECT_EQ(saves, 2);
    Processor().SetSyncAllowed(false);
    DoSomething();
    RunFrames();
    EXPECT_EQ(saves, 2);
    // Lifting the ban flushes what it held back at once, again without a frame.
    Processor().SetSyncAllowed(true);
    EXPECT_EQ(saves, 3);

    // A flush now needs both two waiting commands and one second since the last flush. One command
    // alone is not saved even after 2 seconds; the second one completes the batch and is saved in
    // the next frames. The next two fill a batch at once, but wait at 0.9 seconds and are saved by
    // 1.1.
    Boot(Mode::Local, R"({"CommandsBatchSize": 2, "CommandsSyncTimeout": 1})");
    DoSomething();
    RunSeconds(2);
    EXPECT_EQ(saves, 0);
    DoSomething();
    RunFrames();
    DoSomething();
    DoSomething();
    RunSeconds(0.9);
    EXPECT_EQ(saves, 1);
    RunSeconds(0.2);
    EXPECT_EQ(saves, 2);
}

TEST_F(CommandProcessorTest, QuittingSavesAnUnfinishedBatchUnlessItWouldOutrunTheServer) {
    // The modes share one database, so the expected serials build on each other: Offline saves
    // command 1 on quitting, Local saves command 2, and Online drops its command 3, which leaves
    // 2.
    for (const auto& [mode, saved] : {std::pair{Mode::Offline, 1}, {Mode::Local, 2}, {Mode::Online, 2}}) {
        Boot(mode, R"({"CommandsBatchSize": 10, "CommandsSyncTimeout": 60})");
        DoSomething();
        RunFrames();
        // One command in a batch of ten is not due yet, so whatever the next start finds was saved
        // by the quit itself.
        ASSERT_EQ(saves, 0);
        Boot(Mode::Local);
        EXPECT_EQ(Logic().CommandSerialNumber(), saved);
    }
}

TEST_F(CommandProcessorTest, ASubscriberOfADeferredEventMaySendACommand) {
    Boot(Mode::Local);
    Send::StorageModule::CreateStorage("bag", 1);
    // The handler runs before AddItem returns to the test, yet late enough that its own command
    // isn't refused as one sent during another. Serials: CreateStorage 1, AddItem 2, the handler's
    // command 3.
    Logic().GetModule<StorageModule>()->onItemAdded.Subscribe(this, [] { DoSomething(); });
    Send::StorageModule::AddItem("Wood", 5, 1, "bag", 0);
    EXPECT_EQ(Logic().CommandSerialNumber(), 3);
}

TEST_F(CommandProcessorTest, AfterACommandHasThrownTheLastGoodSaveStands) {
    Boot(Mode::Offline);
    std::vector<std::string> criticalErrors;
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Subscribe(
        this, [&](const std::string& text) { criticalErrors.push_back(text); });
    Send::StorageModule::CreateStorage("bag", 1);
    RunFrames();

    // The exception reaches the caller with the empty Guid's text as its whole message.
    EXPECT_THAT([] { Send::StorageModule::Clear("bag", -1); },
                testing::ThrowsMessage<std::runtime_error>(Guid().ToString()));
    // The command that threw still counts as running, so the processor turns away later ones. That
    // keeps a half-changed state from being built upon or saved: the disk stays at serial 1, the
    // last command that completed.
    EXPECT_THAT(DoSomething,
                testing::ThrowsMessage<std::logic_error>(HasSubstr("during execution of another command")));
    RunFrames(2);

    EXPECT_EQ(SavedSerial(), 1);
    EXPECT_EQ(Store().LastCommandSerial(), 1);
    EXPECT_THAT(criticalErrors, ElementsAre(StartsWith("CRITICAL EXCEPTION IN SHARED LOGIC: ")));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(CommandProcessorTest, AFrozenQueueRefusesCommands) {
    Boot(Mode::Online);
    Queue().Freeze();
    DoSomething();
    // A refused command with a result returns the default, false here, and takes no serial number.
    // The two refusals log one error between them.
    EXPECT_FALSE(Send::BreakableObjectsModule::RenewObject("oak"));
    EXPECT_EQ(Logic().CommandSerialNumber(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("request queue is frozen")));
}

TEST_F(CommandProcessorTest, OfflineCommandsOutlastTheServerAndRestartsAndGoUpByVersion) {
    StopServer();
    Boot(Mode::Offline);
    DoSomething();
    DoSomething();
    Play(0.1);
    DoSomething();
    Play(3);

    Boot(Mode::Offline, R"({"SharedConfig": {"DefinitionsVersion": 8}})");
    DoSomething();
    Play(3);
    // Replays the log over a new profile. This works only before the upload, while the log still
    // reaches back to serial 1, because commands leave it once they have their verdict.
    SharedLogicCore replayed(NewProfile(), SampleDefinitions());
    CommandProcessor::ApplyCommandsFromLogToState(replayed);
    EXPECT_EQ(replayed.GetStateControlHash(), Logic().GetStateControlHash());

    StartServer();
    ASSERT_TRUE(PlayUntilUploaded());
    // All four commands wait together, but a batch carries a single definitions version, so the
    // upload splits where the version changed: 1 to 3 under the old one, 4 under 8.
    EXPECT_THAT(Batches(), ElementsAre(Serials{1, 2, 3}, Serials{4}));
    EXPECT_EQ(calls.back().Batch.DefinitionsVersion, 8u);
    EXPECT_EQ(ServerHash(), Logic().GetStateControlHash());
}

TEST_F(CommandProcessorTest, TheBackendVerifiesCommandsThatDependOnTheTime) {
    Boot(Mode::Online);
    // Puts the server's clock three days ahead of the device, so that a replay by device time
    // would not give the result that the client got.
    AlterAnswers([](Response& response) { response.Timestamp += 3 * TimeSpan::TicksPerDay; });
    Ask();
    EXPECT_GT((RulesClock::UtcNow() - DeviceClock::UtcNow()).TotalDays(), 2.9);

    BreakableObjectState oak;
    oak.GuidId = "oak";
    oak.DefId = "Oak";
    Send::WorldModule::InitializeLocation({"Camp", std::vector{oak}, std::vector<BuildingState>()});
    Send::BreakableObjectsModule::BreakObject("oak");
    RunFrames();
    Send::TradingModule::TryRefreshTraderProducts("Pedlar", true);
    // False is the rule's own answer here, not a refusal: the command still runs, takes serial 4
    // and is uploaded with the third.
    EXPECT_FALSE(Send::BreakableObjectsModule::RenewObject("oak"));

    ASSERT_TRUE(PlayUntilUploaded());
    EXPECT_THAT(Batches(), ElementsAre(Serials{1, 2}, Serials{3, 4}));
    EXPECT_EQ(ServerHash(), Logic().GetStateControlHash());
    EXPECT_EQ(SavedSerial(), 4);
}

TEST_F(CommandProcessorTest, NeitherALocalSaveNorARestartOfTheBackendCostsProgress) {
    Boot(Mode::Local);
    DoSomething();
    RunFrames();

    Boot(Mode::Online);
    for (int round = 0; round < 2; ++round) {
        DoSomething();
        ASSERT_TRUE(PlayUntilUploaded());
        EXPECT_EQ(ServerHash(), Logic().GetStateControlHash());
        // The new backend knows nothing of the player, so the next round has to bring it up to the
        // client's state before the hashes can agree. The last serial is 3: one local command and
        // one from each round.
        StartServer();
    }
    EXPECT_EQ(SavedSerial(), 3);
}

TEST_F(CommandProcessorTest, AHashMismatchBringsBackTheServersProfileAtTheNextStart) {
    Boot(Mode::Offline);
    DoSomething();
    ASSERT_TRUE(PlayUntilUploaded());
    const int32_t verifiedHash = Logic().GetStateControlHash();

    // Changes the state outside any command. The server can't repeat that, so its hash after the
    // next command differs from the client's.
    Logic().GetModule<StorageModule>()->MakeDefaultState();
    DoSomething();
    PlayUntilBlocked();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad server response code: HASH_CHECK_FAILED")));
    DoSomething();
    RunFrames();
    // The command sent while blocked has no effect: the serial stays at 2, that of the rejected
    // command, and the log has been emptied.
    EXPECT_EQ(Logic().CommandSerialNumber(), 2);
    EXPECT_FALSE(Store().IsHaveAnyCommands());

    Boot(Mode::Offline);
    // The state is that of command 1, the last that the server confirmed; the rejected command and
    // the change made outside the commands are both gone.
    EXPECT_EQ(Logic().GetStateControlHash(), verifiedHash);
    DoSomething();
    EXPECT_TRUE(PlayUntilUploaded());
}

TEST_F(CommandProcessorTest, AProfileThatCannotBeLoadedIsNotAdopted) {
    S::UserProfile badModule = NewProfile();
    (*badModule.ModulesDict)["StorageModule"] = Bytes{0xc1};
    // The profiles fail at different depths: bytes that are no profile, a profile with a user id
    // of three bytes, and a new profile in which just the storage module's data is bad. The last
    // shows that the modules are tried too before a profile is adopted.
    const Bytes profiles[] = {{0xdd, 0xff},
                              Serializer::Serialize(S::UserProfile{.UserId = Bytes(3)}),
                              Serializer::Serialize(badModule)};

    for (const Bytes& profile : profiles) {
        Boot(Mode::Offline);
        AlterAnswers([&](Response& response) {
            response.ResponseCode = ResponseCode::WRONG_SESSION;
            response.ActualUserProfile = profile;
        });
        DoSomething();
        PlayUntilBlocked();
        // The client keeps its own state, the new command included, and stores that instead of the
        // server's profile. The log is emptied all the same.
        EXPECT_EQ(Store().UserProfile(), Logic().SerializedState());
        EXPECT_FALSE(Store().IsHaveAnyCommands());
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("cannot be loaded")));
    }
}

class FailingWrites : public CommandProcessorTest, public testing::WithParamInterface<Mode> {
protected:
    // Makes three commands while the writes fail, the last while the second is on its way up, and expects
    // all three to be saved and uploaded once afterwards. The failure is told once, and so is its end; no
    // flush says that it saved more than the disk holds.
    void ExpectNothingLost(const std::string& breakDatabase, const std::string& mendDatabase) {
        Boot(GetParam());
        if (GetParam() != Mode::Local)
            Ask();
        RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Subscribe(this, [] { ADD_FAILURE(); });
        Processor().OnSaveFailed.Subscribe(this, [this](const StorageException& error) {
            told.push_back(error.IsDiskFull() ? "full" : "failed");
        });
        Processor().OnSaveRestored.Subscribe(this, [this] { told.push_back("restored"); });
        Processor().OnSyncFinished.Subscribe(this, [](int32_t serial) { EXPECT_GE(SavedSerial(), serial); });

        // The breaking and the mending must go through this one connection, and it must stay open
        // between them: a lock belongs to the connection that took it and ends with it.
        SQLite::Database other = OpenDatabase();
        other.exec(breakDatabase);
        DoSomething();
        Play(0.5);
        DoSomething();
        RunFrames();
        DoSomething();
        RunFrames();
        EXPECT_EQ(saves, 0);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
        EXPECT_THAT(told, ElementsAre("failed"));

        other.exec(mendDatabase);
        RunFrames();
        // The saves catch up without a further command, since the three are still held in memory.
        ASSERT_TRUE(PlayUntil([] { return SavedSerial() == 3; }));
        ASSERT_TRUE(PlayUntilUploaded());
        EXPECT_THAT(told, ElementsAre("failed", "restored"));
        // How the commands fall into batches depends on the timing, so the batches are joined;
        // what counts is that 1, 2 and 3 arrive in order and once.
        Serials uploaded;
        for (const Serials& batch : Batches())
            uploaded.insert(uploaded.end(), batch.begin(), batch.end());
        EXPECT_EQ(uploaded, (GetParam() == Mode::Local ? Serials{} : Serials{1, 2, 3}));
    }

    std::vector<std::string> told;
};

TEST_P(FailingWrites, ALockedDatabaseLosesNothing) {
    // An immediate transaction takes SQLite's write lock at once, so the game can still read its
    // database but not write to it.
    ExpectNothingLost("begin immediate", "rollback");
}

TEST_P(FailingWrites, AWriteThatFailsHalfWayLosesNothing) {
    ExpectNothingLost(
        "create trigger Full before insert on UserProfile begin select raise(fail, 'disk is full'); end",
        "drop trigger Full");
}

INSTANTIATE_TEST_SUITE_P(InEachMode, FailingWrites,
                         testing::Values(Mode::Local, Mode::Offline, Mode::Online));

} // namespace
