/*
 * Pins down the exact text, bytes, rounding and failures of the basic value types: identifiers,
 * times, decimals, formatted text and replaced files. Much of it runs through tables of inputs and
 * expected results. The TryParse functions are expected to return nothing on bad text, while
 * decimal and time arithmetic that leaves the range throws.
 */
#include "base/Decimal.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Rounding.h"
#include "base/UtcClock.h"
#include "support/base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(Guid, TravelsAsMixedEndianBytes) {
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    // The first three groups are stored lowest byte first, so 00112233 becomes 33221100 and 4455
    // becomes 5544; the last eight bytes keep their order.
    EXPECT_EQ(ToHex(guid.ToBytes()), "33221100554477668899aabbccddeeff");
    EXPECT_EQ(Guid::FromBytes(guid.ToBytes()).ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse("00112233445566778899aabbccddeeff"), guid);
    EXPECT_THROW(Guid::FromBytes(Bytes(15)), std::invalid_argument);
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());

    for (const char* text :
         {"", "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg",
          "00112233-4455-6677-8899-aabbccddee--", "00112233445566778899aabbccddee"})
        EXPECT_FALSE(Guid::TryParse(text)) << text;
}

TEST(Bytes, Base64PadsAndRefusesOtherText) {
    for (const auto& [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd?", "//79Pw=="}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(TryParseBase64(encoded), ToBytes(plain));
    }
    // Wrong length, too much padding, padding in the middle, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Z=g=", "Zm9!"})
        EXPECT_FALSE(TryParseBase64(text)) << text;
}

TEST(DateTime, CoversTheYears1To9999AndNoMore) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::TryParse("2024-02-29T13:05:09.25Z"),
              DateTime(2024, 2, 29, 13, 5, 9).AddSeconds(0.25));

    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // One unit past the last moment still fits 64 bits but leaves the calendar; adding INT64_MAX
    // overflows the integer itself, so the exception differs.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(INT64_MAX), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::overflow_error);
    // Month 257 would pass for January if it were cut to a byte, as 257 - 256 = 1.
    for (const char* text : {"2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00", "2024-257-01", "today"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(TimeSpan, ReadsBackItsTextAndFollowsPatterns) {
    // The third text is the lowest 64-bit count of 100 ns units. Its magnitude has no positive
    // counterpart, so neither parsing nor printing may simply negate it as a signed number.
    for (const char* text :
         {"00:00:00", "-1.02:03:04.5000000", "-10675199.02:48:05.4775808", "00:00:00.0000001"})
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    EXPECT_FALSE(TimeSpan::TryParse("10675200.00:00:00"));

    // One day, one hour, one minute and 1.25 seconds: 86400 + 3600 + 60 + 1.25.
    const TimeSpan span = TimeSpan::FromSeconds(90061.25);
    EXPECT_EQ(span.ToString(R"(mm\:ss\.ff)"), "01:01.25");
    // Quotes of either kind hold plain text, % marks a lone specifier, and a backslash with
    // nothing after it adds nothing.
    EXPECT_EQ(span.ToString(R"(d'd '%h"h"\)"), "1d 1h");
}

TEST(RulesClock, IsHeldApartFromTheDeviceClock) {
    const DateTime device(2024, 1, 1), between(2024, 1, 2), command(2024, 1, 3);
    DeviceClock::SetSource([&] { return device; });
    EXPECT_EQ(RulesClock::UtcNow(), device);
    RulesClock::SetSource([&] { return between; });
    {
        // The inner hold ends first and must give back the outer one's time, not the source's.
        const RulesClock::Hold hold(command);
        { const RulesClock::Hold inner(device); }
        EXPECT_EQ(RulesClock::UtcNow(), command);
        EXPECT_EQ(DeviceClock::UtcNow(), device);
    }
    EXPECT_EQ(RulesClock::UtcNow(), between);
}

Decimal operator""_m(const char* digits, size_t length) {
    // Parses the literal as text, so that no digit is lost on the way through a double.
    return Decimal::Parse({digits, length});
}

TEST(Decimal, IsExactToTheLastDigit) {
    const Decimal largest = "79228162514264337593543950335"_m;
    // Sums and products keep trailing zeros, and digits that do not fit are rounded with halves to
    // even: 2.5 units of the last place become 2, and 3.5 become 4. Floats are taken at seven
    // significant digits, so -123456789.0f gives -123456800.
    const std::pair<Decimal, const char*> cases[] = {
        {"1.50"_m + 1, "2.50"},
        {"0.10"_m - "0.3"_m, "-0.20"},
        {"1.5"_m * "2.0"_m, "3.00"},
        {Decimal(1) / 3, "0.3333333333333333333333333333"},
        {Decimal(2) / -3, "-0.6666666666666666666666666667"},
        {Decimal(10) / 3, "3.3333333333333333333333333333"},
        {Decimal(100) / 3, "33.333333333333333333333333333"},
        {Decimal(1) / 3 * 3, "0.9999999999999999999999999999"},
        {Decimal(1) / 4, "0.25"},
        {"5.00"_m / 2, "2.50"},
        {Decimal(1) / "0.001"_m, "1000"},
        {"0.0000000000000000000000000005"_m * "0.5"_m, "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000007"_m * "0.5"_m, "0.0000000000000000000000000004"},
        {"0.9999999999999999999999999999"_m * 9, "8.999999999999999999999999999"},
        {largest + "0.4"_m, "79228162514264337593543950335"},
        {Decimal(0.1f), "0.1"},
        {Decimal(1.0f / 3), "0.3333333"},
        {Decimal(-123456789.0f), "-123456800"},
        {"2.5"_m.Round(), "2"},
        {"-3.5"_m.Round(), "-4"},
        {"1.005"_m.Round(2), "1.00"},
        {"-1.1"_m.Floor(), "-2"},
        {"-1.9"_m.Ceiling(), "-1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);

    EXPECT_EQ("1.50"_m, "1.5"_m);
    EXPECT_LT("0.9999999999999999999999999999"_m, 1);
    EXPECT_EQ("-7.9"_m.ToInt32(), -7);
    // Half a unit above the largest value is a tie, and its last digit 5 is odd, so it rounds up
    // and no longer fits; 0.4 above was rounded back down.
    EXPECT_THROW(largest + "0.5"_m, std::overflow_error);
    EXPECT_THROW(largest.ToInt32(), std::overflow_error);
    EXPECT_THROW(Decimal{NAN}, std::overflow_error);
    EXPECT_THROW(largest / 0, std::domain_error);
    for (const char* text : {"", ".", "-", "1.2.3", "1,5", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

TEST(Parse, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseFloat("-1.5e2"), -150.0f);
    EXPECT_EQ(TryParseBool("TRUE"), true);
    for (const char* text : {"", " ", "+-1", "1.0", "12a", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Format, FillsWhatItCanAndNeverThrows) {
    // Text that was put in is not searched for placeholders again.
    EXPECT_EQ(Format("{1}, {0}, {1}", "a", std::string("{0}")), "{0}, a, {0}");
    EXPECT_EQ(Format("{0} {1} {2} {3}|{4}", 12.0f, 0.15f * 100, true, "1.50"_m, std::optional<int>()),
              "12 15 True 1.50|");
    EXPECT_EQ(Format("{0:D2}:{1:D2} {{{0}}}", 5, -123), "05:-123 {5}");
    // A placeholder with no matching argument, or a malformed one, stays as written.
    EXPECT_EQ(Format("{0} {1} {x} {-1} {", 7), "7 {1} {x} {-1} {");

    const std::tuple<double, const char*, const char*> numbers[] = {
        {25, "#0.0", "25.0"}, {0.26, "#0.#", "0.3"}, {3.04, "#0.#", "3"}, {-0.04, "#0.0", "0.0"},
        {-7.6, "#0", "-8"},   {0.5, "#.##", ".5"},   {2, "F2", "2.00"},   {7, "x000 s", "x007 s"}};
    for (const auto& [value, pattern, text] : numbers)
        EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Rounding, TakesHalvesToEvenAndIsDefinedEverywhere) {
    // Values outside the int range stop at its ends, and NaN becomes 0.
    for (const auto& [value, rounded] : {std::pair{0.5, 0},
                                         {1.5, 2},
                                         {2.5, 2},
                                         {-2.5, -2},
                                         {3e9, INT32_MAX},
                                         {-INFINITY, INT32_MIN},
                                         {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_THROW(CheckedInt32(int64_t{INT32_MAX} + 1), std::overflow_error);
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "new" / "secret";
    EXPECT_FALSE(ReadFile(file));

    const std::string text(50'000, 'x');
    ReplaceFile(file, "old");
    // A leftover temporary file must neither stop the next replacement nor end up in its content
    // or permissions.
    folder.Write("new/secret.tmp", "left by a crash");
    ReplaceFile(file, text, FileAccess::OwnerOnly);
    EXPECT_EQ(ReadTextFile(file), text);
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // A folder is neither a missing file nor one that can be replaced.
    EXPECT_THROW(ReadFile(file.parent_path()), std::system_error);
    EXPECT_THROW(ReplaceFile(file.parent_path(), "x"), std::system_error);
    // The failed replacement must not leave a temporary file behind either.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new.tmp"));
}

} // namespace
