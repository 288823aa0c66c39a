/*
 * Pins the binary format down to single bytes and checks how the decoder treats input that is old,
 * foreign or broken. Most expectations are hex literals, which ExpectForm compares with what is
 * written and then reads and writes again, so an error made alike in both directions still shows.
 * The first tests cover single values, the Records tests cover whole records, gaps between keys
 * and arrays of another length, and the HostileBytes tests demand a MessagePackError for malformed
 * input.
 */
#include "formats/MessagePack.h"
#include "base/Parse.h"
#include "core/protocol/CommandBatch.h"
#include "core/protocol/CommandContainer.h"
#include "core/protocol/Request.h"
#include "core/protocol/UserProfile.h"
#include "core/protocol/conflict/ConflictResult.h"
#include "core/protocol/conflict/GlobalConflictState.h"
#include "core/protocol/profile/ProfileDTO.h"
#include "core/sharedlogic/codecs/CommandCode.h"
#include "core/sharedlogic/utilities/TovId.h"
#include "rules/CommandRecords.h"
#include "rules/hero/ExpirienceModuleState.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// Spaces only group the digits for the reader and are dropped. A literal that does not parse fails
// at value() and does not pass as empty input.
Bytes Hex(std::string_view digits) {
    return TryParseHex(ReplaceAll(digits, " ", "")).value();
}

template <typename T>
std::string Written(const T& value) {
    return ToHex(MessagePack::Serialize(value));
}

template <typename T>
T Read(std::string_view digits) {
    return MessagePack::Deserialize<T>(Hex(digits));
}

// Passes the expected digits through Hex and back to remove the spacing. The second check compares
// bytes and not values, so it also works for types without an equality operator.
template <typename T>
void ExpectForm(const T& value, std::string_view digits) {
    EXPECT_EQ(Written(value), ToHex(Hex(digits)));
    EXPECT_EQ(Written(Read<T>(digits)), ToHex(Hex(digits)));
}

// The values reach past the shortest forms: 70000 does not fit 16 bits and 300 bytes need a
// two-byte length. The dictionary is unsorted and holds a null state beside an empty one, two
// cases that must stay distinct.
S::UserProfile FilledProfile() {
    return {.UserId = Bytes(16, 7),
            .CommandSerialNumber = 70'000,
            .ModulesDict =
                ModuleStates{{"Zebra", Bytes(300, 1)}, {"Absent", std::nullopt}, {"Empty", Bytes()}},
            .SharedLogicVersion = UINT32_MAX};
}

TEST(MessagePack, WritesEachIntegerInItsShortestForm) {
    // The cases sit on both sides of each limit. Non-negative values use the unsigned forms, so
    // 128 is cc 80, while -128 still fits one signed byte as d0 80.
    const std::pair<int64_t, const char*> cases[] = {{0, "00"},
                                                     {127, "7f"},
                                                     {128, "cc 80"},
                                                     {255, "cc ff"},
                                                     {256, "cd 0100"},
                                                     {65535, "cd ffff"},
                                                     {65536, "ce 00010000"},
                                                     {UINT32_MAX, "ce ffffffff"},
                                                     {0x100000000, "cf 0000000100000000"},
                                                     {-1, "ff"},
                                                     {-32, "e0"},
                                                     {-33, "d0 df"},
                                                     {-128, "d0 80"},
                                                     {-129, "d1 ff7f"},
                                                     {-32768, "d1 8000"},
                                                     {-32769, "d2 ffff7fff"},
                                                     {INT32_MIN, "d2 80000000"},
                                                     {-0x80000001LL, "d3 ffffffff7fffffff"}};
    for (const auto& [value, digits] : cases)
        ExpectForm(value, digits);
}

TEST(MessagePack, WidensEachHeaderExactlyAtItsLimit) {
    // Columns are the size and the headers for a string, a byte block and a list. Their limits
    // differ: a string has a one-byte header up to 31, a list up to 15, and a byte block has none.
    const std::tuple<size_t, const char*, const char*, const char*> cases[] = {
        {15, "af", "c40f", "9f"},
        {16, "b0", "c410", "dc0010"},
        {31, "bf", "c41f", "dc001f"},
        {32, "d920", "c420", "dc0020"},
        {255, "d9ff", "c4ff", "dc00ff"},
        {256, "da0100", "c50100", "dc0100"},
        {65535, "daffff", "c5ffff", "dcffff"},
        {65536, "db00010000", "c600010000", "dd00010000"}};
    for (const auto& [size, text, bytes, list] : cases) {
        // A NUL character, a zero byte and the integer 0 are each written as the single byte 00,
        // so the same body of two hex digits per element serves all three.
        const std::string zeros(2 * size, '0');
        ExpectForm(std::string(size, '\0'), text + zeros);
        ExpectForm(Bytes(size), bytes + zeros);
        ExpectForm(std::vector<int32_t>(size), list + zeros);
    }

    OrderedMap<std::string, bool> map;
    // Sixteen entries are one more than a one-byte map header can count. The digits expected below
    // are that wider header, the key "0" and true.
    for (int i = 0; i < 16; ++i)
        map[std::to_string(i)] = true;
    EXPECT_THAT(Written(map), StartsWith("de0010a130c3"));
    EXPECT_EQ(MessagePack::Clone(map), map);
}

TEST(MessagePack, KeepsTheFormsOfTheBuiltInTypes) {
    // A whole float or double keeps its floating form and is not shortened to an integer.
    ExpectForm(2.0f, "ca 40000000");
    ExpectForm(2.0, "cb 4000000000000000");
    ExpectForm(Decimal::Parse("1.50"), "a4 312e3530");
    // A span is its tick count written as an integer: -200 is ff38 in 16 bits.
    ExpectForm(TimeSpan(-200), "d1 ff38");
    ExpectForm(Guid(), "d924" + ToHex(AsBytes("00000000-0000-0000-0000-000000000000")));

    // The timestamp form depends on the value. Whole seconds below 2^32 take four bytes. With a
    // fraction, or from 2^32 up to 2^34, eight bytes hold the nanoseconds above 34 bits of
    // seconds: 500000000 shifted left by two is 77359400. Anything else takes twelve.
    ExpectForm(DateTime::UnixEpoch(), "d6ff 00000000");
    ExpectForm(DateTime::UnixEpoch().AddSeconds(0.5), "d7ff 77359400 00000000");
    ExpectForm(DateTime::UnixEpoch().AddSeconds(0x1p32), "d7ff 00000001 00000000");
    ExpectForm(DateTime::UnixEpoch().AddSeconds(0x1p34), "c70cff 00000000 0000000400000000");
    // Seconds round down and the fraction stays positive, so -0.5 is written as -1 second and
    // 500000000 nanoseconds, which is 1dcd6500.
    ExpectForm(DateTime::UnixEpoch().AddSeconds(-0.5), "c70cff 1dcd6500 ffffffffffffffff");
    EXPECT_EQ(MessagePack::Clone(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(MessagePack::Clone(DateTime::MinValue()), DateTime::MinValue());
}

TEST(MessagePack, ANumberAcceptsOnlyTheFormsThatItsTypeCovers) {
    EXPECT_EQ(Read<int32_t>("ce 7fffffff"), INT32_MAX);
    EXPECT_EQ(Read<int64_t>("d3 0000000000000001"), 1);
    EXPECT_EQ(Read<float>("fe"), -2.0f);
    EXPECT_EQ(Read<double>("ca 3fc00000"), 1.5);
    // An enum takes a number without a check against its named values, so 99 is kept.
    EXPECT_EQ(Read<NetworkType>("63"), static_cast<NetworkType>(99));

    // Both the form and the value count. Here the form is accepted, as 7fffffff above shows, but
    // the value is one too large. In the next line the value is 1, but a 64-bit form is refused
    // for a 32-bit type.
    EXPECT_THROW(Read<int32_t>("ce 80000000"), MessagePackError);
    EXPECT_THROW(Read<int32_t>("d3 0000000000000001"), MessagePackError);
    EXPECT_THROW(Read<int32_t>("c0"), MessagePackError);
    EXPECT_THROW(Read<int64_t>("cf 8000000000000000"), MessagePackError);
    // A signed form is refused for an unsigned type even when the number in it is positive.
    EXPECT_THROW(Read<uint32_t>("d0 01"), MessagePackError);
    EXPECT_THROW(Read<uint8_t>("cd 0001"), MessagePackError);
    EXPECT_THROW(Read<float>("cb 4000000000000000"), MessagePackError);
}

TEST(Records, KeepTheBytesThatSavesAndTheBackendKnow) {
    // Wraps arguments as a real command is wrapped. The id is derived from the record type, so the
    // literals below also fix the ids.
    const auto envelope = []<typename Record>(const Record& arguments) {
        return S::CommandContainer{.CommandId = CommandCode::Of<Record>,
                                   .CommandData = MessagePack::Serialize(arguments)};
    };
    // The nils at places 0 and 2 are keys without a member. The byte block holds six bytes: a
    // three-element array of nil, "s1" and 30, which is 1e.
    ExpectForm(envelope(S::StorageModule_CreateStorage{"s1", 30}), "94 c0 d2aaa5b10e c0 c406 93c0a273311e");
    ExpectForm(envelope(S::TradingModule_BuyProduct{"t1", "inv", 3, 2}),
               "94 c0 ce427fe4df c0 c40b 95c0a27431a3696e760302");
    // A new profile has an empty dictionary, 80, and not an absent one.
    ExpectForm(S::UserProfile{.UserId = Bytes(16)}, "97 c0 c410" + std::string(32, '0') + "00 80 00 00 00");
    ExpectForm(ResourceInvestData{"i1", 300}, "92 a26931 cd012c");
    ExpectForm(std::optional<CommandBatch>(), "c0");
    // An empty string is a0 and an absent one is c0, and the two must not be merged.
    ExpectForm(ConflictResult{.MyTeam = "", .MyPlace = -1}, "98 c0 c0 a0 ff 00 c0 c0 c0");
    ExpectForm(TovId(35), "90");
    // The header announces 48 elements. The 90 at place 12 is SyncTime, a record without elements,
    // which still differs from the nil of an absent one.
    ExpectForm(Request{.SharedLogicVersion = -1, .SyncTime = SyncTime{}},
               "dc0030 c0 c0 00 00 c0c0c0c0c0c0c0 ff 90 c0c0 00 c0c0 00" + ToHex(Bytes(29, 0xc0)));

    EXPECT_THAT(Written(GlobalConflict::GlobalConflictState()), StartsWith("dc00146405c09000"));
    EXPECT_THAT(Written(GlobalConflict::PlayerState{.DonationBonuses = {}}),
                StartsWith("9ac0c0c0000000c0c0"));
    EXPECT_EQ(MessagePack::Clone(FilledProfile()).ModulesDict, FilledProfile().ModulesDict);
}

TEST(Records, AnOlderShorterArrayGivesZerosNotDefaults) {
    // The array ends after place 3, so Attributes has no element and is left absent.
    const auto hero = Read<HeroState>("94 c0 a141 01 02");
    EXPECT_EQ(hero.Id, "A");
    EXPECT_EQ(hero.Expirience, 2);
    EXPECT_FALSE(hero.Attributes);

    // A new profile would have an empty dictionary here, so the reader must clear members that lie
    // beyond the end of the array instead of leaving their initial values.
    EXPECT_FALSE(Read<S::UserProfile>("90").ModulesDict);
    EXPECT_EQ(Read<GlobalConflict::GlobalConflictState>("90").PrizePlaces, 0);
    EXPECT_EQ(Read<ProfileDTO>("90").Expiry, DateTime());
}

TEST(Records, UnknownElementsAreSkippedWhole) {
    // Seven elements of different kinds: a map holding an array, a double, two extensions, bytes,
    // a string and an integer. Skipping any of them by a wrong length would put the reader out of
    // step.
    const std::string anything =
        "97 81a16b92c3c0 cb0000000000000000 d5010203 c7020a0102 c40100 d90141 d1ffff";
    // The unknown value stands both at key 0, which has no member, and at key 4, past the last
    // one. The final ff lies outside the record and must remain unread.
    const Bytes bytes = Hex("96" + anything + "05 c0 c400" + anything + "c0 ff");
    MessagePackReader reader(bytes);
    S::CommandContainer container;
    Formatter<S::CommandContainer>::Deserialize(reader, container);
    EXPECT_EQ(Written(container), "94c005c0c400");
    EXPECT_EQ(reader.Position(), bytes.size() - 1);
}

TEST(Records, NilIsAnAbsentRecordOnlyWhereOneMayBeAbsent) {
    const auto refusal = ThrowsMessage<MessagePackError>(StrEq("typecode is null, struct not supported"));
    EXPECT_THAT([] { Read<std::vector<ResourceInvestData>>("91 c0"); }, refusal);
    EXPECT_THAT([] { Read<TovId>("c0"); }, refusal);
    // The elements of this list are optional, so here a nil is an empty element and no error.
    EXPECT_FALSE(Read<ProfileDTOArray>("91 91 c0").Array->front());
}

TEST(HostileBytes, EveryProperPrefixOfAProfileFails) {
    const Bytes bytes = MessagePack::Serialize(FilledProfile());
    // Runs from the empty input to the one that lacks only its last byte. The complete input is
    // left out because it is valid.
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        // A copy, so that the sanitizers see any read beyond it.
        const Bytes prefix(bytes.begin(), end);
        EXPECT_THROW(MessagePack::Deserialize<S::UserProfile>(prefix), MessagePackError) << prefix.size();
    }
}

TEST(HostileBytes, FailBeforeAnythingIsAllocated) {
    // Most claim lengths near 2^32 with hardly any bytes behind them, in known members and in
    // skipped ones. The rest are a repeated key, a nil key, the byte c1, which the format never
    // uses, and a map where the record's array belongs.
    for (const char* digits : {"dd ffffffff", "91 dd ffffffff", "91 df ffffffff", "91 c9 ffffffff 00",
                               "92 c0 c6 ffffffff", "94 c0 c0 00 df ffffffff", "94 c0 c0 00 81 db ffffffff",
                               "94 c0 c0 00 82 a161c0 a161c0", "94 c0 c0 00 81 c0 c0", "91 c1", "80"})
        EXPECT_THROW(Read<S::UserProfile>(digits), MessagePackError) << digits;

    EXPECT_THROW(Read<DateTime>("c70cff 00000000 7fffffffffffffff"), MessagePackError);
    // The extension type is 1, while timestamps have type -1.
    EXPECT_THROW(Read<DateTime>("d601 00000000"), MessagePackError);
    EXPECT_THROW(Read<Guid>("a3 616263"), MessagePackError);
    EXPECT_THROW(Read<Decimal>("a3 616263"), MessagePackError);
}

TEST(HostileBytes, DeepNestingCostsNoStack) {
    // Each 91 opens an array of one element, so all levels but the first lie at key 0, which is
    // skipped. Skipping by recursion would need two million stack frames.
    Bytes nested(2'000'000, 0x91);
    EXPECT_THROW(MessagePack::Deserialize<S::UserProfile>(nested), MessagePackError);
    // The innermost array now has its element, which makes the input complete and valid.
    nested.push_back(0xc0);
    EXPECT_NO_THROW(MessagePack::Deserialize<S::UserProfile>(nested));
}

TEST(HostileBytes, RandomDamageGivesARecordOrTheCodecsOwnError) {
    GlobalConflict::GlobalConflictState conflict;
    // Elements are added so that damage can also hit nested records and not just empty lists.
    conflict.Map.emplace().Nodes->resize(2);
    conflict.DonationBonuses->resize(2);
    conflict.PointsOfInterest->resize(2);
    const Bytes intact = MessagePack::Serialize(conflict);

    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        Bytes damaged = intact;
        damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        try {
            MessagePack::Deserialize<GlobalConflict::GlobalConflictState>(damaged);
        } catch (const MessagePackError&) {
            ++refused;
        }
    }
    // Guards against a test that proves nothing because hardly any damage was noticed.
    EXPECT_GT(refused, 1000);
}

} // namespace
