/*
 * Checks the helpers for angles, curves, random draws, parsing, colours, texts and collections,
 * mostly by running tables of inputs against expected results. Each test stands alone and needs no
 * scene. A small enum and its name table, declared midway, serve both the parsing test and the
 * collection test. The two compile-time checks at the top stop the build instead of failing a
 * test.
 */
#include "support/base/LogCapture.h"
#include "utils/collections/CollectionsExtension.h"
#include "utils/collections/EnumUtils.h"
#include "utils/collections/FuncEqualityComparer.h"
#include "utils/collections/Matrix.h"
#include "utils/collections/RingBuffer.h"
#include "utils/collections/Tuple.h"
#include "utils/maths/BitMask.h"
#include "utils/maths/MathUtils.h"
#include "utils/maths/NumberExtensions.h"
#include "utils/maths/RandomUtils.h"
#include "utils/text/ColorUtils.h"
#include "utils/text/CultureInfoHelper.h"
#include "utils/text/Declension.h"
#include "utils/text/FormatTime.h"
#include "utils/text/ParsingUtils.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace {

using testing::ElementsAre;
namespace RandomUtils = DunmarLib::RandomUtils;

// 2000 cubed is 8000000000, and taking away 2 * 4294967296 leaves -589934592. A signed overflow is
// not allowed in a constant expression, so the helper has to wrap in a defined way.
static_assert(IntExtensions::Cube(2000) == -589934592);
// The plain integer form matches 2 as a bit value, which 0b1010 contains. The LayerMask form takes
// a layer index: bit 2 is clear, and 35 wraps to 35 - 32 = 3, which is set.
static_assert(BitMask::ContainsLayer(0b1010, 2) && !BitMask::ContainsLayer(LayerMask{0b1010}, 2) &&
              BitMask::ContainsLayer(LayerMask{0b1010}, 35));

TEST(MathUtils, HeadingsAndRelativeAnglesTurnOppositeWays) {
    using namespace MathUtils;
    // Height is ignored, straight back is -180 rather than 180, and a direction with no horizontal
    // part gives 0.
    const std::pair<glm::vec3, float> headings[] = {
        {{1, 9, 0}, 90}, {{-1, 0, 0}, -90}, {{0, 0, 1}, 0}, {{0, 0, -1}, -180}, {{0, 5, 0}, 0}};
    for (const auto& [direction, heading] : headings)
        EXPECT_NEAR(AbsoluteSignedAngleXZ(direction), heading, 1e-3);
    EXPECT_NEAR(AbsoluteSignedAngleXZ(AngleToVector2(130)), 130, 1e-3);
    // From the first point the second lies along +z and the third along +x. As a heading that turn
    // is +90, but relative angles count the other way.
    EXPECT_NEAR(RelativeSignedAngleXZ({1, 0, 1}, {1, 0, 2}, {2, 0, 1}), -90, 1e-3);

    // The difference is wrapped into half a turn: 10 - 350 = -340, and adding 360 gives 20. An
    // exact half turn comes out as +180 from either side, and a full turn as 0.
    const std::array<float, 3> turns[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                                          {180, 0, 180}, {-90, 90, 180}, {0, 360, 0},
                                          {360, 0, 0},   {-10, 350, 0},  {360, 10, 10}};
    for (const auto& [from, to, turn] : turns) {
        EXPECT_EQ(ShortestRotationAngle(from, to), turn) << from << " to " << to;
        EXPECT_EQ(ShortestRotationDirection(from, to), glm::sign(turn));
    }
}

TEST(MathUtils, PlacesPointsOnCirclesCurvesAndLines) {
    using namespace MathUtils;
    const glm::vec3 zero(0), handle(1, 2, 0), end(2, 0, 0);
    // At 2 the open curve runs on past its end: -4 * (1, 2, 0) + 4 * (2, 0, 0) = (4, -8, 0).
    // Project uses the endless line, not the segment, and returns the point itself when both ends
    // coincide.
    const std::pair<glm::vec3, glm::vec3> points[] = {
        {PositionOnCircle3D({0, 1, 0}, 90, 2), {2, 1, 0}},
        {PointOnCylindricSpiral(zero, 1, 3, 0.25f, true, 0), {1, 0.75f, 0}},
        {PointOnCylindricSpiral(zero, 1, 3, 0.25f, false, 90), {0, 0.75f, 1}},
        {PointOnQuadCurve(zero, handle, end, 0.5f), {1, 1, 0}},
        {PointOnQuadCurve(zero, handle, end, 2), {4, -8, 0}},
        {PointOnQuadCurveClamped(zero, handle, end, 2), end},
        {Project({20, 1, 0}, zero, end), {20, 0, 0}},
        {Project({20, 1, 0}, handle, handle), handle}};
    for (const auto& point : points)
        EXPECT_LT(glm::distance(point.first, point.second), 1e-5) << "row " << &point - points;
    // Two steps visit (0, 0), (1, 1) and (2, 0), so the length is two chords of sqrt(2), not the
    // true arc.
    EXPECT_FLOAT_EQ(QuadCurveLengthSlow(zero, handle, end, 2), 2 * std::sqrt(2.0f));
}

TEST(RandomUtils, EveryDrawPicksSomethingThatHasWeight) {
    // A draw on a boundary belongs to the next item, and one equal to the total to the last item
    // with weight. In {2, -1, 1} the third item starts at 2 - 1 = 1, so 1.5 picks it. With no
    // positive weight the answer is -1.
    const std::tuple<std::vector<float>, float, int> cases[] = {
        {{1, 1}, 0.99f, 0}, {{1, 1}, 1, 1},        {{1, 1}, 2, 1},  {{1, 1, 0}, 2, 1},
        {{0, 2}, 0, 1},     {{2, -1, 1}, 1.5f, 2}, {{0, 0}, 0, -1}, {{}, 0, -1}};
    for (const auto& [weights, draw, index] : cases)
        EXPECT_EQ(RandomUtils::IndexOfDraw(weights, draw), index) << testing::PrintToString(weights) << draw;

    std::set<int> drawn;
    int heavy = 0;
    for (int i = 0; i < 2000; ++i) {
        // A real miss rate of 0.5% would show about ten times in 2000 rounds, so 0.995 has to
        // count as certain.
        ASSERT_TRUE(RandomUtils::Bool(0.995f));
        ASSERT_FALSE(RandomUtils::Bool(0));
        // The upper bound 4 is exclusive and 1 and 2 are ruled out, which leaves 0 and 3.
        drawn.insert({RandomUtils::Integer(0, 4, {1, 2}), RandomUtils::IntegerInclusive(5, 6)});
        heavy += RandomUtils::GetRandomValue<int>({{0, 1}, {1, 3}});
    }
    EXPECT_THAT(drawn, ElementsAre(0, 3, 5, 6));
    // Weight 3 of 4 gives 1500 hits on average with a standard deviation near 19, so 80 leaves
    // about four deviations.
    EXPECT_NEAR(heavy, 1500, 80);
    EXPECT_THROW(RandomUtils::GetRandomValue<int>({{1, 0}}), std::invalid_argument);
    EXPECT_THROW(RandomUtils::Integer(0, 1, {0}), std::out_of_range);
}

enum class Size { None = -1, Large = 2, Medium = 1 };

// The unnamed parameter only selects the overload. Keeping it in the enum's namespace lets
// argument-dependent lookup find it.
constexpr auto EnumNames(Size) {
    using enum Size;
    return NameTable<Size>({{None, "None"}, {Large, "Large"}, {Medium, "Medium"}});
}

template <typename T>
void ExpectParse(std::string_view text, std::optional<T> value, bool fails) {
    // Starts as the opposite of the expected flag, so a parser that forgets to write it fails the
    // check.
    bool error = !fails;
    EXPECT_EQ(ParsingUtils::Parse<T>(text, error), value) << text;
    EXPECT_EQ(error, fails) << text;
}

TEST(ParsingUtils, ReadsWhatDesignersTypeAndFlagsTheRest) {
    // A comma is a decimal sign here, which is why "1,000.5" below is refused. Failed numbers and
    // bools yield 0 or false, while a failed enum yields no value.
    ExpectParse<float>("3,5", 3.5f, false);
    ExpectParse<float>(" -1e2 ", -100, false);
    ExpectParse<float>("1,000.5", 0, true);
    ExpectParse<int>("abc", 0, true);
    ExpectParse<bool>("YES", true, false);
    ExpectParse<bool>("No", false, false);
    ExpectParse<bool>(" true", false, true);
    ExpectParse<Size>("medium", Size::Medium, false);
    ExpectParse<Size>("huge", std::nullopt, true);

    LogCapture log;
    // An unsupported type is told apart only by the log: no value comes back, yet the error flag
    // is false.
    ExpectParse<DateTime>("2024-01-01", std::nullopt, false);
    EXPECT_TRUE(log.Contains("Parsing: type 'DateTime' is unidentified"));
}

TEST(ColorUtils, ConvertsToAndFromDigits) {
    EXPECT_EQ(ColorUtils::GetRGB("FF8000AA"), (Color{1, 128 / 255.0f, 0, 1}));
    // A blank before a digit reads as a zero, so " f" becomes 0f. Two blanks in a row are refused
    // below.
    EXPECT_EQ(ColorUtils::GetHEXA(ColorUtils::GetRGBA("0a f00C0")), "0a0f00c0");
    // Channels are clamped first, and 0.5 * 255 = 127.5 rounds up to 80 in hexadecimal.
    EXPECT_EQ(ColorUtils::Format("Hi", {2, 0.5f, -1, 1}), "<color=#ff8000ff>Hi</color>");
    for (const char* text : {"ff800", "ff80zz", "ff  00", "-1ff00"})
        EXPECT_THROW(ColorUtils::GetRGB(text), std::invalid_argument) << text;
}

TEST(Texts, ShowDurationsAndRussianPlurals) {
    const TimeSpan day = TimeSpan::FromDays(1);
    // 11045 seconds are 3:04:05, and the two days go into the hours as 48.
    EXPECT_EQ(FormatTime::Format(day + day + TimeSpan::FromSeconds(11045)), "51:04:05");
    EXPECT_EQ(FormatTime::FormatAuto(day, "{0}:{1}:{2}", "{0}d {1}h"), "1d 0h");
    // One tick short of a day keeps the first pattern, and the lost fraction is cut off, not
    // rounded up.
    EXPECT_EQ(FormatTime::FormatAuto(day - TimeSpan(1), "{0}:{1}:{2}", "{0}d {1}h"), "23:59:59");
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime::UnixEpoch().AddSeconds(-0.5)), 0);

    // 11 and 114 take "many" despite their last digits, as Russian does for endings 11 to 14.
    for (const auto& [number, form] : {std::pair{1, "one"},
                                       {21, "one"},
                                       {1002, "few"},
                                       {0, "many"},
                                       {11, "many"},
                                       {114, "many"},
                                       {-1, "many"}})
        EXPECT_EQ(Declension::GetDeclension(number, "one", "few", "many"), form) << number;
}

TEST(CultureInfoHelper, FindsTheLanguageOrFallsBack) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU", Russian}, {"pt-BR", Portuguese}, {"en_US", English},
        {"zh_CN", Chinese}, {"zh_TW", Chinese},    {"ja_JP.UTF-8", Japanese},
        {"hi_IN", Unknown}, {"???", Unknown},      {"", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(CultureInfoHelper::LocaleToSystemLanguage(locale, Unknown), language) << locale;

    EXPECT_EQ(CultureInfoHelper::GetMonthName(3, "German", false), "März");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(12, "en-US", true), "Dec");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "ChineseSimplified", false), "一月");
    EXPECT_FALSE(CultureInfoHelper::GetMonthName(1, "Elvish", false));
    EXPECT_THROW(CultureInfoHelper::GetMonthName(13, "English", false), std::out_of_range);
}

std::string Contents(const RingBuffer<char>& buffer) {
    std::string text(buffer.Count(), ' ');
    buffer.CopyTo(text, 0);
    return text;
}

TEST(RingBuffer, ActsAsAListAcrossItsSeam) {
    RingBuffer<char> buffer(3);
    for (const char item : {'a', 'b', 'c', 'd'})
        buffer.Add(item);
    EXPECT_EQ(Contents(buffer), "bcd");
    // Inserting at the front of a full buffer drops the newest item, while inserting at the end
    // drops the oldest, as Add does.
    buffer.Insert(0, 'x');
    EXPECT_EQ(Contents(buffer), "xbc");
    buffer.Insert(3, 'y');
    EXPECT_EQ(Contents(buffer), "bcy");
    EXPECT_TRUE(buffer.Remove('b'));
    buffer.Set(1, 'z');
    EXPECT_EQ(Contents(buffer), "czy");
    EXPECT_THROW(buffer[3], std::out_of_range);

    const auto addWhileReading = [&] {
        for (const char item : buffer)
            buffer.Add(item);
    };
    EXPECT_THAT(addWhileReading,
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Collection changed")));
}

TEST(Collections, TurnShuffleAndCompare) {
    const Matrix::Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Matrix::Turn(grid), (Matrix::Grid<int>{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(Matrix::Flip(grid, true, true), Matrix::Turn(Matrix::Turn(grid)));
    // The order is that of the unsigned values, so -1 comes last.
    EXPECT_THAT(EnumUtils::GetArray<Size>(), ElementsAre(Size::Medium, Size::Large, Size::None));

    const std::vector<int> sorted = MathUtils::GetRange(0, 30, {});
    std::vector<int> shuffled = sorted;
    EXPECT_NE(CollectionsExtension::Shuffle(shuffled), sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));

    const Tuple<int, std::optional<int>> half{5, std::nullopt};
    // A missing second part adds nothing to the hash and leaves its place in the text empty.
    EXPECT_EQ(half.GetHashCode(), std::hash<int>()(5));
    EXPECT_EQ(half.ToString(), "5,");
    const FuncEqualityComparer<int> parity([](int a, int b) { return a % 2 == b % 2; });
    // One object serves as hash and as equality. All items that the function calls equal must hash
    // alike, or more than two would remain.
    EXPECT_EQ(std::unordered_set(sorted.begin(), sorted.end(), 0, parity, parity).size(), 2u);
}

} // namespace
