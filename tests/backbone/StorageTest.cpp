#include "backbone/BackboneFixture.h"
#include "base/Files.h"

#include <SQLiteCpp/Database.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StorageTest : public BackboneFixture {
protected:
    void SetUp() override {
        BackboneFixture::SetUp();
        Boot(Mode::Local);
    }
};

TEST_F(StorageTest, CommandsComeBackWholeAndInOrder) {
    const SaveSystem::Command plain{.SerialNumber = 4, .SerializedCommandData = {0, 1, 0}};
    const SaveSystem::Command extreme{9, {0xff}, UINT32_MAX, 0x80000000, INT32_MIN, INT64_MAX};
    EXPECT_EQ(Store().LastCommandSerial(), 0);
    Store().AddCommand(extreme);
    Store().AddCommand(plain);

    EXPECT_THROW(Store().AddCommand({.SerialNumber = 4}), StorageException);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("AddCommand: ")));
    EXPECT_THAT(Store().GetCommands(Store().FirstCommandSerial(), Store().LastCommandSerial()),
                ElementsAre(plain, extreme));
    EXPECT_THAT(Store().GetCommands(9, 4), IsEmpty());
    EXPECT_EQ(Store().RemoveCommandsRange(4, 8), 1);
    EXPECT_EQ(Store().FirstCommandSerial(), 9);
}

TEST_F(StorageTest, WhatWasEditedByHandReadsAsAbsent) {
    EXPECT_EQ(Store().UserProfileStatus(), ProfileStatus::Absent);
    Store().SetUserProfile(Bytes{1});
    Store().SetUserProfile(Bytes{2});
    Store().SetUserProfile(std::nullopt);
    Store().SetString("it's", "a:b");
    EXPECT_EQ(Store().UserProfile(), Bytes{2});
    EXPECT_EQ(Store().GetString("it's", "none"), "a:b");
    EXPECT_FALSE(Store().IsUserProfileCorrupted() || Store().IsStringCorrupted("it's"));

    OpenDatabase().exec("update UserProfile set Data = x'00'; update StringPair set Value = 'x' || Value");
    EXPECT_EQ(Store().UserProfileStatus(), ProfileStatus::WrongSignature);
    EXPECT_FALSE(Store().UserProfile());
    EXPECT_EQ(Store().GetString("it's", "none"), "none");
    EXPECT_TRUE(Store().IsStorageEmpty() && Store().IsStringCorrupted("it's"));
}

TEST_F(StorageTest, ABrokenDatabaseDoesNotPassForAnEmptyOne) {
    OpenDatabase().exec("drop table UserProfile");
    EXPECT_THROW(Store().IsStorageEmpty(), StorageException);
    EXPECT_THROW(Store().UserProfile(), StorageException);
    EXPECT_TRUE(Store().IsUserProfileCorrupted());

    const std::string junk(4096, 'x');
    const std::filesystem::path file = dataFolder.Write("junk.sqlite", junk);
    EXPECT_THROW(Storage{file}, StorageException);
    EXPECT_EQ(ReadTextFile(file), junk);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no such table"), HasSubstr("junk.sqlite")));
}

TEST_F(StorageTest, AFailureIsLoggedOnceWithWhatFailedAndWhy) {
    OpenDatabase().exec(
        "create trigger Full before insert on UserProfile begin select raise(fail, 'disk is full'); end;"
        "create trigger Fuller before insert on StringPair begin select raise(fail, 'disk is full'); end;");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Store().SetUserProfile(Bytes{1}), StorageException);
        Store().SetString("key", "value");
    }
    OpenDatabase().exec("drop table StringPair");
    EXPECT_EQ(Store().GetString("key", "none"), "none");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Storage: UserProfile.set: disk is full", "Storage: SetString: disk is full",
                            "Storage: GetString: no such table: StringPair"));
}

TEST_F(StorageTest, ASaveThatIsSetAsideStaysReadableAndIsNeverOverwritten) {
    Store().SetUserProfile(Bytes{1});
    const std::filesystem::path first = Store().SetAside();
    EXPECT_EQ(Store().UserProfileStatus(), ProfileStatus::Absent);
    Store().SetUserProfile(Bytes{2});
    const std::filesystem::path second = Store().SetAside();

    EXPECT_EQ(Storage(first).UserProfile(), Bytes{1});
    EXPECT_EQ(Storage(second).UserProfile(), Bytes{2});
}

} // namespace
