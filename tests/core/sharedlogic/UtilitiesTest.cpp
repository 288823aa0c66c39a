/*
 * Covers the small helpers of the shared logic, mostly at their edges: overflow, NaN, empty input,
 * reversed bounds and exhausted capacity. The tests are independent of each other except for what
 * is static, such as the mode of TovId. Many expectations are compact tables or strings whose
 * numbers follow from a rule, and that rule is what a change has to preserve.
 */
#include "core/sharedlogic/VelmorMathf.h"
#include "core/sharedlogic/utilities/BufferManager.h"
#include "core/sharedlogic/utilities/CollectionExtensions.h"
#include "core/sharedlogic/utilities/EnumValues.h"
#include "core/sharedlogic/utilities/GrowingBuffer.h"
#include "core/sharedlogic/utilities/LimitedQueue.h"
#include "core/sharedlogic/utilities/ProportionValue.h"
#include "core/sharedlogic/utilities/TimeUtils.h"
#include "core/sharedlogic/utilities/TovId.h"
#include "formats/MessagePack.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(VelmorMathf, KeepsItsResultsAtTheEdges) {
    namespace M = VelmorMathf;
    // Each row is the result and the expected value. Abs has no positive counterpart for INT32_MIN
    // and returns it. Clamp tests the lower bound first, so with reversed bounds 4 becomes 5 but 5
    // becomes 1. Halves round to the even neighbour: -2.5 gives -2 and 3.5 gives 4. Float
    // conversions do not throw: 3e9 stops at INT32_MAX, while infinity gives INT32_MIN and NaN
    // gives 0.
    const std::pair<int32_t, int32_t> integers[] = {{M::Abs(INT32_MIN), INT32_MIN},
                                                    {M::Clamp(4, 5, 1), 5},
                                                    {M::Clamp(5, 5, 1), 1},
                                                    {M::RoundToInt(-2.5f), -2},
                                                    {M::RoundToInt(3.5f), 4},
                                                    {M::CeilToInt(M::Infinity), INT32_MIN},
                                                    {M::CeilToInt(3e9f), INT32_MAX},
                                                    {M::FloorToInt(NAN), 0},
                                                    {M::RoundToEven(Decimal(4.5)), 4},
                                                    {M::CeilToInt(Decimal(4.01)), 5},
                                                    {M::Min(std::span<const int32_t>()), 0},
                                                    {M::Max(std::array{-3, -1, -2}), -1}};
    // The loop variable must be a reference, because its address minus the start of the array
    // gives the row number.
    for (const auto& result : integers)
        EXPECT_EQ(result.first, result.second) << "row " << &result - integers;

    // InverseLerp(10, 2, 4) is -6 / -8 = 0.75, and equal ends give 0 instead of a division by
    // zero. MoveTowards with a negative step moves away from the target. Angles are not wrapped
    // afterwards: 350 towards 20 passes 365. LerpAngle limits the factor 2 to 1, so 10 - 20 = -10.
    // SmoothStep gives 0.0625 x 2.5 x 32 = 5. Gamma keeps the sign, (2 / 4)² x 4 = 1, and returns
    // values beyond the maximum unchanged.
    const std::pair<float, float> floats[] = {{M::Sign(-0.0f), 1},
                                              {M::Sign(NAN), -1},
                                              {M::InverseLerp(5, 5, 9), 0},
                                              {M::InverseLerp(10, 2, 4), 0.75f},
                                              {M::InverseLerp(2, 10, 4), 0.25f},
                                              {M::DeltaAngle(0, 270), -90},
                                              {M::DeltaAngle(0, 180), 180},
                                              {M::MoveTowards(0, -10, 3), -3},
                                              {M::MoveTowards(0, 10, -3), -3},
                                              {M::MoveTowardsAngle(350, 20, 15), 365},
                                              {M::LerpAngle(10, 350, 2), -10},
                                              {M::PingPong(-5, 4), 3},
                                              {M::SmoothStep(0, 32, 0.25f), 5},
                                              {M::Gamma(-2, 4, 2), -1},
                                              {M::Gamma(-5, 4, 2), -5},
                                              {M::Log(8, 2), 3},
                                              {M::PI, 3.14159298f}};
    for (const auto& result : floats)
        EXPECT_EQ(result.first, result.second) << "row " << &result - floats;

    // The limit on the factor lets NaN through.
    EXPECT_TRUE(std::isnan(M::Lerp(0, 1, NAN)));
    EXPECT_TRUE(M::Approximately(0, M::Epsilon));
    EXPECT_FALSE(M::Approximately(1, 1.00001f));
    // Decimal input out of range throws, while the float functions above return a limit.
    EXPECT_THROW(M::RoundToEven(Decimal(3e9)), std::overflow_error);
}

TEST(ProportionValues, ChooseByWeightAndAFreshDrawAlwaysChooses) {
    // The weights sum to 4, so 'a' covers draws from 0 up to 0.25, 'b' up to 0.5 and 'c' the rest.
    // A draw on a border belongs to the next choice, which leaves 1 without any.
    const std::vector<ProportionValue<char>> choices{{1, 'a'}, {1, 'b'}, {2, 'c'}};
    EXPECT_EQ(ProportionValues::ChooseByPredefinedRandom(choices, 0), 'a');
    EXPECT_EQ(ProportionValues::ChooseByPredefinedRandom(choices, 0.5f), 'c');
    EXPECT_FALSE(ProportionValues::ChooseByPredefinedRandom(choices, 1));
    EXPECT_EQ(
        ProportionValues::ChooseByPredefinedRandom(std::array{1.0f, 3.0f}, std::identity(), Decimal(0.25)),
        3);
    // Since a draw of 1 selects nothing, ChooseByRandom has to stay below it.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(ProportionValues::ChooseByRandom(choices));
}

TEST(BufferManager, HandsFreedArraysOutAgainCleared) {
    BufferManager<int> pool(100);
    // Sizes are rounded up to one less than a power of two, and even -1 yields one element. These
    // arrays are not given back, so they do not show up in the pool's text below.
    for (const auto& [size, capacity] : {std::pair{-1, 1u}, {1, 1u}, {2, 3u}, {7, 7u}, {8, 15u}})
        EXPECT_EQ(pool.AllocBuffer(size).size(), capacity);

    const int* address = nullptr;
    {
        auto guard = pool.AllocBufferGuard(8);
        guard.Obj()[0] = 5;
        address = guard.Obj().data();
        // Gives the array back before the guard goes out of scope. The pool must then list it
        // once, although the guard's destructor still runs.
        guard.Dispose();
        EXPECT_THROW(guard.Obj(), std::logic_error);
    }
    EXPECT_EQ(pool.ToString(), "BufferManager reserved(15):\n15: 1");
    // A request for 9 also rounds up to 15, so it gets the same array, and the 5 written earlier
    // must be gone.
    std::vector<int> reused = pool.AllocBuffer(9);
    EXPECT_EQ(reused.data(), address);
    EXPECT_EQ(reused, std::vector<int>(15));

    // The old array of two goes into the pool, and the new last element is zero.
    EXPECT_THAT(pool.Resize({1, 2}, 3), ElementsAre(1, 2, 0));
    pool.AllocExchange(reused, 1);
    // Reserved counts elements, 2 + 15, while the lines below it count arrays by size.
    EXPECT_EQ(pool.ToString(), "BufferManager reserved(17):\n2: 1\n15: 1");
    EXPECT_THAT([&] { pool.AllocBuffer(101); },
                ThrowsMessage<std::length_error>(StrEq("Allocation size 101 exceeds the limit of 100")));
}

// Furious shares the value of Angry, so listing the values must give it once.
enum class Mood { Unknown = -1, Calm, Angry, Furious = Angry };

constexpr auto EnumNames(Mood) {
    using enum Mood;
    return NameTable<Mood>({{Unknown, "Unknown"}, {Angry, "Angry"}, {Calm, "Calm"}, {Furious, "Furious"}});
}

TEST(SmallCollections, KeepTheirBoundsAndOrder) {
    LimitedQueue<int> queue(2);
    for (const int item : {1, 2, 3})
        queue.Enqueue(item);
    EXPECT_EQ(std::vector(queue.begin(), queue.end()), (std::vector{2, 3}));
    EXPECT_THROW(LimitedQueue<int>(0), std::invalid_argument);

    GrowingBuffer<int> buffer(1);
    // Written before the buffer grows, to show that EnsureSize with true keeps the contents.
    buffer.Array()[0] = 4;
    buffer.EnsureSize(3, true);
    EXPECT_EQ(buffer.GetSegment(0, 3)[0], 4);
    // A smaller request does not shrink the buffer.
    EXPECT_EQ(buffer.GetBuffer(2).size(), 3u);
    // Elements 2 and 3 are asked for, but the buffer ends at 2.
    EXPECT_THROW(buffer.GetSegment(2, 2), std::out_of_range);

    // The flat list is read as key and value pairs. The second value for key 5 replaces the first
    // but keeps its place, and the last 9 has no partner and is dropped.
    const auto dictionary = DictFlattenExtensions::Roughen(std::vector{5, 1, 2, 2, 5, 3, 9});
    EXPECT_THAT(DictFlattenExtensions::Flatten(dictionary), ElementsAre(5, 3, 2, 2));
    EXPECT_EQ(ArrayExtensions::IndexOf(std::vector{4, 6, 6}, 6), 1);
    // Values are ordered as unsigned numbers, which puts -1 last.
    EXPECT_THAT(EnumValues<Mood>::Values(), ElementsAre(Mood::Calm, Mood::Angry, Mood::Unknown));
}

TEST(TimeUtils, RoundsDownAlsoBefore1970) {
    // Half a second before the epoch is rounded down to -1, not cut to 0.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(DateTime::UnixEpoch().AddSeconds(-0.5)), -1);
    EXPECT_EQ(TimeUtils::ConvertFromUnixTimestamp(86400), DateTime(1970, 1, 2));
    EXPECT_THROW(TimeUtils::ConvertFromUnixTimestamp(INT64_MAX), std::out_of_range);
}

TEST(TovId, ReadsBackItsTextInEitherMode) {
    // The text has six base 36 digits, so 36 is written as 10 after zeros. UINT32_MAX is larger
    // than 36^6 - 1 and has no such text.
    EXPECT_EQ(TovId(36).ToString(), "000-010");
    EXPECT_EQ(TovId::MaxValue().ToString(), "ZZZ-ZZZ");
    EXPECT_EQ(TovId("abc-def"), TovId("ABCDEF"));
    EXPECT_THROW(TovId(UINT32_MAX).ToString(), std::out_of_range);
    EXPECT_FALSE(TovId::TryParse("ABCDE"));
    // The position counts from 0, and the text is shown after its conversion to upper case.
    EXPECT_THAT([] { TovId("ab#def"); },
                ThrowsMessage<std::invalid_argument>(StrEq("Unsupported symbol at 2 in : 'AB#DEF'")));

    const TovId shown(35);
    // Read the text before the mode changes: this ID then keeps it, while a new ID of equal value
    // shows another. SetMode is static, so expectations for the first mode must come before it.
    EXPECT_EQ(shown.ToString(), "000-00Z");
    TovId::SetMode(TovIdMode::Mixed);
    EXPECT_EQ(shown.ToString(), "000-00Z");
    EXPECT_NE(TovId(35).ToString(), "000-00Z");
    EXPECT_EQ(TovId(TovId(35).ToString()), shown);

    MessagePackWriter writer;
    TovIdFormatter::Serialize(writer, TovId(300));
    // The number itself is stored, whatever the mode: cd marks a 16-bit value and 012c is 300.
    EXPECT_EQ(ToHex(writer.TakeBytes()), "cd012c");
}

} // namespace
