/*
 * Checks the storage that keeps a save in plain files: a command log, the profile with its backup,
 * and a JSON save. The tests write through the store or straight to its files, damage them or
 * limit the disk, and then look at what can still be read, which files are left and what was
 * complained of. The profile's checksum lives apart from its file, in the preferences under
 * SaveCRC, so the two can be put at odds.
 */
#include "backbone/storage/files/LogRecord.h"
#include "backbone/storage/files/Storage.h"
#include "base/Files.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/codecs/Crc32.h"
#include "engine/platform/Preferences.h"
#include "support/base/BadDisk.h"
#include "support/engine/EngineTest.h"

using namespace SaveSystem::FileSystemStorage;
using SaveSystem::Command;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Collects warnings, errors and server errors in one list, in the order in which they came, and
// drops plain messages, so that a test can demand exactly the complaints it expects.
struct Complaints final : ILog {
    void LogWarning(const std::string& message) override { Lines.push_back(message); }
    void LogError(const std::string& message) override { Lines.push_back(message); }
    void Log(const std::string&) override {}
    void ServerLogError(const std::string&, const std::string& message) override { Lines.push_back(message); }
    void ServerLogInfo(const std::string&, const std::string&) override {}

    std::vector<std::string> Lines;
};

Command Numbered(int32_t serial) {
    return {.SerialNumber = serial, .SerializedCommandData = {1, 2, 3}, .Hash = -serial};
}

// A record with a true length and checksum around a short payload.
Bytes Framed(std::string_view hex) {
    Bytes record = TryParseHex(hex).value();
    // Computed before the length goes in front, so it covers the payload alone.
    const Crc32::Digest checksum = Crc32::UInt32ToBigEndianBytes(Crc32::Compute(record));
    // The length is little-endian and only its lowest byte is filled, which holds for payloads
    // under 256 bytes. Framed("90") gives 01 00 00 00, then 90, then the four checksum bytes,
    // lowest first.
    record.insert(record.begin(), {static_cast<uint8_t>(record.size()), 0, 0, 0});
    record.insert(record.end(), checksum.rbegin(), checksum.rend());
    return record;
}

class FileStorageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Storage::MakeDefaultStorage();
        ContainerHolder::Container().RegisterInstance<ILog>(_complaints);
        store.emplace(dataFolder.Path());
    }

    // Sets the profile twice because the backup comes from the profile being replaced: {2} ends up
    // as the save and {1} as its backup. The JSON save is written directly.
    void FillEveryFile() {
        store->SetUserProfile(Bytes{1});
        store->SetUserProfile(Bytes{2});
        store->AddCommand(Numbered(1));
        ReplaceFile(store->JsonSavePath(), "{}");
    }

    int FilesLeft() const {
        const std::array files{store->DiskLogPath(), store->SavePath(), store->SavePathBak(),
                               store->JsonSavePath()};
        return std::ranges::count_if(files, [](const auto& file) { return std::filesystem::exists(file); });
    }

    // Empties the list as well, so each check sees only what was said since the one before.
    std::vector<std::string> TakeComplaints() { return std::exchange(_complaints->Lines, {}); }

    std::optional<Storage> store;

private:
    std::shared_ptr<Complaints> _complaints = std::make_shared<Complaints>();
};

TEST_F(FileStorageTest, ShortRecordsArePlainAndLongOnesCompressed) {
    Command small{.SerialNumber = 4, .SerializedCommandData = {9}, .Timestamp = 5};
    store->AddCommand(small);
    EXPECT_EQ(ReadFile(store->DiskLogPath()), Framed("9591930504c40109000000c2"));

    const Command large{5, Bytes(100'000, 7), UINT32_MAX, 3, INT32_MIN, INT64_MAX};
    const Bytes record = LogRecord::Encode(large);
    EXPECT_LT(record.size(), 1000u);
    // The first number is the size of the compressed part: the record less 4 bytes of length, 6
    // from c9 to 63 and 4 of checksum, 14 together. The second is the size before compression, the
    // 100'000 data bytes and 30 for all the other fields.
    EXPECT_THAT(ToHex(ByteView(record).subspan(4)),
                StartsWith(fmt::format("c9{:08x}63d2{:08x}", record.size() - 14, 100'030)));

    store->AddCommand(large);
    // The hash was left unset above and reads back as 0.
    small.Hash = 0;
    // Both ends of the range are included, and it may run past the last command.
    EXPECT_THAT(store->GetCommands(4, 5), ElementsAre(small, large));
    EXPECT_THAT(store->GetCommands(5, 9), ElementsAre(large));
}

TEST_F(FileStorageTest, ALongLogIsSeenAndRemovedAWindowAtATime) {
    Bytes file;
    for (int32_t serial = 1000; serial < 1400; ++serial)
        std::ranges::copy(LogRecord::Encode({serial, Bytes(11), 0, 0, 1}), std::back_inserter(file));
    ASSERT_EQ(file.size(), 400u * 32);
    ReplaceFile(store->DiskLogPath(), file);

    // A single look at the log reaches 320 records here, 320 * 32 = 10'240 bytes, so the last
    // serial seen is 1000 + 319 although the file goes on to 1399.
    EXPECT_EQ(store->LastCommandSerial(), 1319);
    // 1320 is the first serial beyond that reach. An end that isn't found removes nothing.
    EXPECT_EQ(store->RemoveCommandsRange(1000, 1320), 0);
    EXPECT_THAT(TakeComplaints(), ElementsAre("Can't find command with serialTo = 1320"));
    // Removal cuts from the start of the file whatever the first serial asked for, so 1000 to 1099
    // go, 100 commands, with a complaint.
    EXPECT_EQ(store->RemoveCommandsRange(1050, 1099), 100);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("not from the first command")));
    EXPECT_EQ(store->FirstCommandSerial(), 1100);
    // With 300 records left, the whole log is within reach and its true end can be found.
    EXPECT_EQ(store->RemoveCommandsRange(1100, 1399), 300);
    EXPECT_FALSE(store->IsHaveAnyCommands());
    EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(FileStorageTest, ARecordThatMakesNoSenseEndsTheReadingAndDeletesNothing) {
    FillEveryFile();
    // Some tails are too short or claim a length beyond the end of the file. The framed ones have
    // a true length and checksum, so just their content can give them away; the last three name
    // impossible or wrong sizes before compression: 2'147'483'647, -1 and 64.
    for (const Bytes& tail : {Bytes{9, 0}, Bytes(9, 0xff), *TryParseHex("ffffff7f0000000000"), Framed(""),
                              Framed("90"), Framed("c90000000763d27fffffff1000"),
                              Framed("c90000000763d2ffffffff1000"), Framed("c90000000763d2000000401000")}) {
        ReplaceFile(store->DiskLogPath(), LogRecord::Encode(Numbered(1)));
        AppendToFile(store->DiskLogPath(), tail);
        EXPECT_THAT(store->GetCommands(0, 9), ElementsAre(Numbered(1))) << ToHex(tail);
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Can't restore serialized SL commands")));
        EXPECT_EQ(FilesLeft(), 4);
    }
}

TEST_F(FileStorageTest, AWrongChecksumCostsAllTheFiles) {
    FillEveryFile();
    Bytes broken = LogRecord::Encode(Numbered(2));
    // Byte 6 lies behind the four length bytes, in the payload, so the record is still cut out
    // correctly and only its checksum fails. Unlike a senseless tail this costs every file, though
    // the commands read before it are still returned.
    broken[6] ^= 1;
    AppendToFile(store->DiskLogPath(), broken);
    EXPECT_THAT(store->GetCommands(0, 9), ElementsAre(Numbered(1)));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("wrong CRC"), HasSubstr("commands.bin corrupted!")));
    EXPECT_EQ(FilesLeft(), 0);

    FillEveryFile();
    // Goes around the store, so SaveCRC still belongs to {2}.
    ReplaceFile(store->SavePath(), Bytes{3});
    EXPECT_FALSE(store->UserProfile());
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("UserProfile has wrong CRC")));
    EXPECT_EQ(FilesLeft(), 0);

    ReplaceFile(store->SavePath(), Bytes{3});
    // Without a stored checksum there is nothing to compare, and the same bytes are accepted.
    Preferences::DeleteKey("SaveCRC");
    EXPECT_EQ(store->UserProfile(), Bytes{3});
}

TEST_F(FileStorageTest, AFailingDiskCostsNothingThatWasStored) {
    FillEveryFile();
    {
        // The limit ends with this block, so the later steps have a working disk again.
        const FullDisk disk(100);
        store->SetUserProfile(Bytes(200, 3));
        store->AddCommand(
            {2, ToBytes("A command so long, and with so few repeats, that just half of it fits.")});
    }
    EXPECT_THAT(TakeComplaints(), ElementsAre(StartsWith("Error writing save: "), HasSubstr("Can't append")));
    {
        const Forbidden profile(store->SavePath(), std::filesystem::perms::all);
        EXPECT_FALSE(store->UserProfile());
        // A profile that can't be read is not taken for a missing one; otherwise the player would
        // look new and the save could be overwritten.
        EXPECT_FALSE(store->IsStorageEmpty());
    }
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("can't read UserProfile bytes")));

    // Appends where the long command failed. Both commands can be read afterwards only if no half
    // record was left between them.
    store->AddCommand(Numbered(2));
    EXPECT_THAT(store->GetCommands(0, 9), ElementsAre(Numbered(1), Numbered(2)));
    EXPECT_EQ(store->UserProfile(), Bytes{2});
    // Shows that {2} was checked against a stored checksum and not accepted for want of one.
    EXPECT_NE(Preferences::GetInt("SaveCRC"), 0);
}

TEST_F(FileStorageTest, TheProfileItsBackupAndTheStringsOutlastARestart) {
    EXPECT_TRUE(store->IsStorageEmpty());
    FillEveryFile();
    store->SetString("Name", "a:b");

    StartEngine();
    const std::shared_ptr<Storage> reopened = Storage::MakeDefaultStorage();
    EXPECT_EQ(reopened->UserProfile(), Bytes{2});
    EXPECT_EQ(ReadFile(reopened->SavePathBak()), Bytes{1});
    EXPECT_EQ(reopened->GetString("Name", ""), "a:b");

    // SetAside moves the files and returns their new folder: a storage opened there finds the
    // profile, and the old paths are empty.
    EXPECT_EQ(Storage(reopened->SetAside()).UserProfile(), Bytes{2});
    EXPECT_EQ(FilesLeft(), 0);
}

} // namespace
