/*
 * Pins the byte-level results of the checksum, signature and key code, which have to stay the same
 * for existing codes and signatures to remain valid. MessageCoder keeps its key in static state,
 * so a test that signs sets the key first. AuthKey supplies such a key from the environment or
 * from a file, and the last test passes its result to MessageCoder.
 */
#include "base/Files.h"
#include "core/sharedlogic/codecs/AuthKey.h"
#include "core/sharedlogic/codecs/CommandCode.h"
#include "core/sharedlogic/codecs/Md5.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "support/base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Evaluated by the compiler, so CodeByName must stay constexpr. Codes are signed and can be
// negative.
static_assert(CommandCode::CodeByName("abc") == -1382712656);
static_assert(CommandCode::CodeByName("") == 0);

TEST(Crc32, GivesTheStandardCheckValuesAtOnceOrInPieces) {
    const ByteView digits = AsBytes("123456789");
    EXPECT_EQ(Crc32::Compute(digits), 0xcbf43926);
    EXPECT_EQ(Crc32::Compute(0x82f63b78, Crc32::DefaultSeed, digits), 0xe3069283); // CRC-32C
    // The text becomes little-endian UTF-16: U+044F gives 4f 04, and the emoji, beyond 16 bits,
    // becomes the surrogate pair d83d de00.
    EXPECT_EQ(ToHex(StringUtils::GetBytes("aя€😀")), "61004f04ac203dd800de");

    Crc32 crc;
    crc.HashCore(digits);
    // Initialize drops what was hashed so far; without it the digits would count twice.
    crc.Initialize();
    crc.HashCore(digits.first(4));
    crc.HashCore(digits.subspan(4));
    EXPECT_THAT(crc.HashFinal(), ElementsAre(0xcb, 0xf4, 0x39, 0x26));
}

// The digits of the text "0123456789:;<=>?".
constexpr std::string_view TestKey = "303132333435363738393a3b3c3d3e3f";

TEST(MessageCoder, SignsBytesSoThatAnyChangeShows) {
    EXPECT_EQ(Md5::MD5string(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    MessageCoder::SetAuthKey(TestKey);
    const Bytes message = MessageCoder::AddSignature(AsBytes("abc"));
    // The signature is the 16 raw MD5 bytes of the decoded key followed by the data, and it stands
    // before the data.
    EXPECT_EQ(ToHex(message), Md5::MD5string(AsBytes("0123456789:;<=>?abc")) + "616263");
    EXPECT_EQ(MessageCoder::GetData(message), ToBytes("abc"));
    EXPECT_TRUE(MessageCoder::CheckSignature(message));
    EXPECT_TRUE(MessageCoder::CheckSignature(MessageCoder::AddSignature({})));

    // Flips one bit in each of the 19 bytes and also tries each shorter prefix, down to the empty
    // one.
    for (size_t at = 0; at < message.size(); ++at) {
        Bytes changed = message;
        changed[at] ^= 1;
        EXPECT_FALSE(MessageCoder::CheckSignature(changed)) << at;
        EXPECT_FALSE(MessageCoder::CheckSignature(ByteView(message).first(at))) << at;
    }
    // Three bytes cannot hold a signature, so the data is empty.
    EXPECT_EQ(MessageCoder::GetData(Bytes(3)), Bytes());
}

TEST(MessageCoder, SignsATextAfterItsLastColon) {
    MessageCoder::SetAuthKey(TestKey);
    const std::string signedText = MessageCoder::SignString("a:b");
    // Unlike the byte form, the text comes before the key, and the key is hashed as its hex text.
    EXPECT_EQ(signedText, "a:b:" + Md5::MD5string(AsBytes("a:b" + std::string(TestKey))));

    std::string original;
    EXPECT_TRUE(MessageCoder::CheckStringSignature(signedText, original));
    EXPECT_EQ(original, "a:b");
    EXPECT_FALSE(MessageCoder::CheckStringSignature("x" + signedText, original));
    EXPECT_FALSE(MessageCoder::CheckStringSignature("unsigned", original));
    // A failed check clears the output, which still held "a:b".
    EXPECT_EQ(original, "");
}

TEST(MessageCoder, RefusesABadKeyWithoutRepeatingIt) {
    // The message must not contain the key, since it may end up in a log.
    for (const char* key : {"777", "7777", "7777777777777777777777777777777g"})
        EXPECT_THAT([&] { MessageCoder::SetAuthKey(key); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::Not(testing::HasSubstr("77"))));
    EXPECT_THROW(MessageCoder::SignString("no key yet"), std::logic_error);
}

TEST(AuthKey, IsMadeOnceAndYieldsToTheEnvironment) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / AuthKey::FileName;
    // A variable inherited from the caller would win over the file.
    unsetenv(AuthKey::Variable);
    EXPECT_FALSE(AuthKey::Find(file));

    const std::string key = AuthKey::FindOrCreate(file);
    EXPECT_NO_THROW(MessageCoder::SetAuthKey(key));
    EXPECT_EQ(AuthKey::FindOrCreate(file), key);
    EXPECT_NE(AuthKey::FindOrCreate(folder.Path() / "other.key"), key);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

    // TestKey views a literal, so data() ends with a null as setenv requires.
    setenv(AuthKey::Variable, TestKey.data(), 1);
    EXPECT_EQ(AuthKey::FindOrCreate(file), TestKey);
    unsetenv(AuthKey::Variable);
}

} // namespace
