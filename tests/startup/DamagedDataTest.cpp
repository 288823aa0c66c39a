/*
 * Harms the saved data, or the disk beneath it, and checks that the last good save survives and
 * that the trouble is reported. SetUp saves a game, stops the engine and keeps the bytes of the
 * database, so a test can replace files before it starts the game again. From there a test expects
 * either that the save still loads or that the unusable database is kept byte for byte. The tests
 * of saving during play also follow the serial number that the game last announced as saved, and
 * compare it with the one in the storage.
 */
#include "backbone/commands/CommandProcessor.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "backbone/storage/Storage.h"
#include "base/Files.h"
#include "core/protocol/DefsData.h"
#include "core/protocol/UserProfile.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/Application.h"
#include "engine/canvas/graphics/Label.h"
#include "formats/MessagePack.h"
#include "startup/DataFolderLock.h"
#include "support/base/BadDisk.h"
#include "support/base/Rounds.h"
#include "support/game/GameTest.h"
#include "ui/localization/ILocalization.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"

#include <SQLiteCpp/Database.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// The default page size of SQLite. The amounts of room and the places of the cuts below are
// derived from it.
constexpr size_t PageSize = 4096;

// Each test begins with the game closed, and seven logs of wood in the saved bag.
class DamagedDataTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
        Give("Wood", 7);
        // These frames let the wood be saved before the engine stops; the bytes read afterwards
        // must already contain it.
        RunFrames();
        StopEngine();
        saved = ReadFile(Database()).value();
    }

    std::filesystem::path Database() const { return dataFolder.Path() / "database.sqlite"; }

    // Goes no further than the first frames of the Initialization scene, which is enough to see
    // whether the game quits or carries on.
    void Start() {
        StartEngine();
        Launch(SceneType::Initialization);
        RunFrames();
    }

    void ExpectTheSaveToLoad() {
        Restart();
        EXPECT_EQ(CountInBag("Wood"), 7);
    }

    // The game either ends or begins anew, and both times tells where the old database is, untouched.
    enum class Outcome { Ended, BegunAnew };
    // Exit code 1 means that the game has ended, and the database must then lie under its own
    // name. Otherwise it must have been moved to "database.sqlite.unreadable-1". Either way its
    // bytes are compared with those read before the start, and only after the engine has stopped.
    Outcome ExpectTheSaveToBeKept() {
        const Bytes before = ReadFile(Database()).value();
        // Only lines logged from here on count, or in a loop the message of an earlier round would
        // pass for this one's.
        const size_t earlierLines = log.Lines().size();
        Start();
        const bool hasEnded = Application::ExitCode() == 1;
        const std::string kept = Database().string() + (hasEnded ? "" : ".unreadable-1");
        if (hasEnded) {
            EXPECT_THAT(Application::QuitReason(), HasSubstr(kept));
            log.TakeErrors();
        } else {
            EXPECT_THAT(std::span(log.Lines()).subspan(earlierLines),
                        Contains(HasSubstr("moved to " + kept)));
            EXPECT_NE(Resolve<IStorage>()->UserProfileStatus(), ProfileStatus::WrongSignature);
        }
        StopEngine();
        EXPECT_TRUE(ReadFile(kept) == before);
        // Frees the number 1 for the next call, since the name expected above always ends in it.
        if (!hasEnded)
            std::filesystem::remove(kept);
        return hasEnded ? Outcome::Ended : Outcome::BegunAnew;
    }

    // Each message box on the screen, as "caption: description".
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const GenericMessageBoxScreen* box : Scene::FindAll<GenericMessageBoxScreen>()) {
            const auto text = [&](const char* name) {
                return box->Object().FindDescendant(name)->GetComponent<Label>()->Text();
            };
            boxes.push_back(text("Caption") + ": " + text("Description"));
        }
        return boxes;
    }

    static std::string Box(std::string_view captionKey, std::string_view descriptionKey) {
        const auto texts = Resolve<ILocalization>();
        return texts->Get(captionKey) + ": " + texts->Get(descriptionKey);
    }

    // Decodes the profile that the storage holds, not the state in play, so it tells what has
    // really been saved. It throws if there is no profile.
    static int32_t StoredSerial() {
        return Serializer::Deserialize<S::UserProfile>(Resolve<IStorage>()->UserProfile().value())
            .CommandSerialNumber;
    }

    // Begins with the stored number, so that the comparisons hold even before the first save is
    // announced. It is called again after a restart, to listen to the game that is then running.
    void RestartAndWatchSaves() {
        Restart();
        reported = StoredSerial();
        CommandProcessor::Instance().OnSyncFinished.Subscribe(&watch, [this](int32_t serial) {
            // A save may be announced only once it is stored, so the storage can be level with the
            // announced number or ahead of it, but not behind.
            EXPECT_GE(StoredSerial(), serial);
            reported = serial;
        });
    }

    // Fills the disk during play, twice: room is made the first time, and the game is quit the second. Each
    // time the player is told once that the progress cannot be saved, and the first time once that it can
    // again. The last save stands, and what the game said it saved is never more than is on the disk.
    void ExpectAFullDiskToBeToldAndToCostNothingSaved(const std::function<void()>& fill,
                                                      const std::function<void()>& empty,
                                                      std::string_view descriptionKey) {
        RestartAndWatchSaves();
        const std::string failed = Box("SystemSaveFailedCaption", descriptionKey);

        fill();
        // One second covers more than one frame with the disk full, yet a single error and a
        // single box are expected.
        Give("Stone", 2);
        RunSeconds(1);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("disk")).Times(1));
        ASSERT_THAT(Boxes(), ElementsAre(failed));
        // The box is dismissed and another stone given, so there is something new to save that
        // fails as well. No second box may appear.
        mouse.Click(*Scene::Find<GenericMessageBoxScreen>()->Object().FindDescendant("ButtonA"));
        Give("Stone", 1);
        RunSeconds(1);
        EXPECT_THAT(Boxes(), IsEmpty());
        EXPECT_EQ(StoredSerial(), reported);

        // No further command is given: the frames alone have to bring the waiting progress to the
        // disk. Afterwards the announced number equals that of the running game, so nothing is
        // left unsaved.
        empty();
        RunFrames();
        EXPECT_THAT(Boxes(), ElementsAre(Box("SystemSaveRestoredCaption", "SystemSaveRestoredDescription")));
        EXPECT_EQ(reported, Resolve<ISharedLogic>()->CommandSerialNumber());
        RestartAndWatchSaves();
        // The two stones and the one given after the box was dismissed, all of them while the disk
        // was full.
        EXPECT_EQ(CountInBag("Stone"), 3);

        fill();
        Give("Bone");
        RunSeconds(1);
        EXPECT_THAT(Boxes(), ElementsAre(failed));
        EXPECT_EQ(StoredSerial(), reported);
        // The engine stops while the disk is still full, and room is made only afterwards, so the
        // bone cannot be saved late. The three stones of the last good save remain.
        StopEngine();
        log.TakeErrors();
        empty();
        ExpectTheSaveToLoad();
        EXPECT_EQ(CountInBag("Stone"), 3);
        EXPECT_EQ(CountInBag("Bone"), 0);
    }

    Bytes saved;
    // The serial number of the last save that the game has told of.
    int32_t reported = 0;
    // Identifies the subscriber to OnSyncFinished.
    Tracked watch;
};

// A limit on the size of a file stands in for a full disk, but it is no use to free space then.
TEST_F(DamagedDataTest, ADiskThatFillsDuringPlayIsReportedOnceAndLosesNothingOnceThereIsRoom) {
    // Held as an optional so that the limit can come and go at will: emplace puts it in force and
    // reset lifts it.
    std::optional<FullDisk> disk;
    ExpectAFullDiskToBeToldAndToCostNothingSaved([&] { disk.emplace(0); }, [&] { disk.reset(); },
                                                 "SystemSaveFailedDescription");
}

TEST_F(DamagedDataTest, AFileSystemThatFillsUpDuringPlayAsksForRoom) {
    // 4 << 20 bytes are 4 MiB, little enough to fill quickly. A file system that is really full
    // gets a text of its own, unlike the limit in the test before.
    const SmallDisk disk(dataFolder.Path(), 4 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "A file system cannot be mounted here.";
    ExpectAFullDiskToBeToldAndToCostNothingSaved([&] { disk.Fill(); }, [&] { disk.Empty(); },
                                                 "SystemSaveFailedDiskFull");
}

// The database stays open, and a folder that turns read-only takes nothing from files that are open already.
TEST_F(DamagedDataTest, AFolderThatTurnsReadOnlyDuringPlayGoesOnTakingTheSaves) {
    using enum std::filesystem::perms;
    RestartAndWatchSaves();
    {
        // The block ends the ban before the game is restarted, so the last check is about the
        // saves made under it and not about starting in a read-only folder.
        const Forbidden folder(dataFolder.Path(), owner_write | group_write | others_write);
        Give("Stone", 2);
        RunSeconds(1);
        EXPECT_EQ(reported, Resolve<ISharedLogic>()->CommandSerialNumber());
        EXPECT_THAT(Boxes(), IsEmpty());
    }
    ExpectTheSaveToLoad();
    EXPECT_EQ(CountInBag("Stone"), 2);
}

TEST_F(DamagedDataTest, HoweverLittleRoomThereIsTheLastSaveStands) {
    // With steps of 17,000 bytes the room is 0, 17,000, 34,000 and 51,000, all below the 65,536
    // bytes of 16 pages. After every round the save must load with the wood in it.
    for (size_t room = 0; room < 16 * PageSize; room += Rounds(17'000, 500)) {
        SCOPED_TRACE(room);
        {
            const FullDisk disk(room);
            Start();
            // With too little room the start itself may fail, which is allowed as long as the
            // reason names the database.
            if (Application::ExitCode() == 1) {
                EXPECT_THAT(Application::QuitReason(), HasSubstr(Database().string()));
            } else {
                Restart();
                for (int save = 0; save < 10; ++save) {
                    // The name holds both the room and the number of the save, such as "17000/3",
                    // so no round asks for a storage that an earlier round may have saved already.
                    SharedLogicCommand::StorageModule::CreateStorage(fmt::format("{}/{}", room, save), 1);
                    RunFrames();
                }
            }
            StopEngine();
        }
        log.TakeErrors();
        ExpectTheSaveToLoad();
        StopEngine();
    }
}

TEST_F(DamagedDataTest, AReadOnlyFolderEndsTheGameWithItsName) {
    using enum std::filesystem::perms;
    {
        const Forbidden folder(dataFolder.Path(), owner_write | group_write | others_write);
        // The lock is tried by itself first, as it has a message of its own for a folder that
        // cannot be written to.
        EXPECT_THAT([&] { DataFolderLock{dataFolder.Path()}; },
                    ThrowsMessage<std::exception>(HasSubstr("Cannot write to the data folder")));
        EXPECT_EQ(ExpectTheSaveToBeKept(), Outcome::Ended);
        log.TakeErrors();
    }
    ExpectTheSaveToLoad();
}

TEST_F(DamagedDataTest, ADatabaseThatIsCutShortIsKept) {
    // The first cut leaves 50 bytes, less than the 100 of SQLite's file header. A step of 3,796 is
    // a little short of a page, so the next cuts, at 3,846 and 7,642, fall at different places
    // within their pages. Either outcome will do, so the result is not looked at.
    for (size_t size = 50; size < saved.size(); size += Rounds(PageSize - 300, 97)) {
        SCOPED_TRACE(size);
        ReplaceFile(Database(), ByteView(saved).first(size));
        ExpectTheSaveToBeKept();
    }
}

TEST_F(DamagedDataTest, ADatabaseThatCannotBeReadIsLeftAloneAndEndsTheGame) {
    // Without the header of an SQLite file this is no database at all.
    ReplaceFile(Database(), std::string(5000, 'x'));
    EXPECT_EQ(ExpectTheSaveToBeKept(), Outcome::Ended);
}

TEST_F(DamagedDataTest, ASignedSaveThatDoesNotDecodeIsLeftAloneAndEndsTheGame) {
    Restart();
    RunFrames();
    // 0xc1 is the one byte that MessagePack never uses, so it cannot be decoded. It is stored
    // through the game's own storage, so that it fails for its content and not for its signature.
    Resolve<IStorage>()->SetUserProfile(Bytes{0xc1});
    StopEngine();
    EXPECT_EQ(ExpectTheSaveToBeKept(), Outcome::Ended);
}

TEST_F(DamagedDataTest, AProfileWithAFlippedByteIsSetAside) {
    // Opens a new connection for each statement, which closes when the statement is done, so none
    // is open while the file is replaced or the game runs.
    const auto open = [this] { return SQLite::Database(Database().string(), SQLite::OPEN_READWRITE); };
    const std::string profile = open().execAndGet("select Data from UserProfile").getString();
    for (size_t at = 0; at < profile.size(); at += Rounds(2500, 17)) {
        SCOPED_TRACE(at);
        std::string damaged = profile;
        // Flipping one bit always changes the byte, whatever it was. The whole database is put
        // back for each round, because the game moved the last one away and began another.
        damaged[at] ^= 0x10;
        ReplaceFile(Database(), saved);
        open().exec(fmt::format("update UserProfile set Data = x'{}'", ToHex(AsBytes(damaged))));
        EXPECT_EQ(ExpectTheSaveToBeKept(), Outcome::BegunAnew);
    }
}

TEST_F(DamagedDataTest, ASaveSignedWithAnotherKeyIsSetAside) {
    // The database is untouched here, but the signature in it no longer fits once the key is gone.
    std::filesystem::remove(dataFolder.Path() / "auth.key");
    EXPECT_EQ(ExpectTheSaveToBeKept(), Outcome::BegunAnew);
    Restart();
    EXPECT_EQ(CountInBag("Wood"), 0);
}

TEST_F(DamagedDataTest, DamagedPreferencesAreSetAsideAndCostNoProgress) {
    const std::string whole = ReadTextFile(dataFolder.Path() / "preferences.json").value();
    // Each cut falls before the last closing brace, so the JSON is never complete. The first round
    // leaves an empty file.
    for (size_t size = 0; size < whole.rfind('}'); size += Rounds(200, 3)) {
        // Write gives the path of the file, and the suffix added to it makes the name under which
        // the game must set the file aside.
        const std::string aside = dataFolder.Write("preferences.json", whole.substr(0, size)) += ".damaged";
        ExpectTheSaveToLoad();
        StopEngine();
        EXPECT_TRUE(log.Contains("set aside as " + aside));
        EXPECT_EQ(ReadTextFile(aside), whole.substr(0, size));
    }
}

TEST_F(DamagedDataTest, ADamagedUpdateOfTheDefinitionsLeavesTheBuiltInOnes) {
    const std::string page = R"([{"Id": "Amber"}])";
    const Bytes whole = MessagePack::Serialize(DefsData{{{"Items"}}, {{page}}, INT32_MAX});
    // This one decodes as MessagePack, but the page inside has lost its opening bracket and is not
    // valid JSON. The updates added below fail a step earlier, being cut off, from zero bytes up
    // to less than the whole.
    std::vector<Bytes> updates{MessagePack::Serialize(DefsData{{{"Items"}}, {{page.substr(1)}}, INT32_MAX})};
    for (size_t size = 0; size < whole.size(); size += Rounds(20, 1))
        updates.emplace_back(whole.begin(), whole.begin() + size);

    for (const Bytes& update : updates) {
        const std::filesystem::path file = dataFolder.Write("definitions_mp.bin", AsText(update));
        ExpectTheSaveToLoad();
        EXPECT_TRUE(Resolve<Definitions>()->ItemDefDict.Contains("Wood"));
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Invalid definitions data")));
        StopEngine();
        // The refused update must stay on the disk as it was.
        EXPECT_EQ(ReadFile(file), update);
    }
}

} // namespace
