/*
 * Runs a decoder over many inputs and fails the test once one of them costs too much memory or
 * processor time. Run sets a thread-local pointer around each decode, and the replaced operator
 * new reports through it and refuses oversized requests, so the check also reaches allocations
 * deep inside the decoder. Mutate makes the damaged inputs by chaining calls of Edit, which draw
 * from the same seeded generator.
 */
#include "fuzz/Fuzzer.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace std::string_view_literals;

namespace {

// The limit is 8388608 bytes for a single request; many small requests are not added up.
constexpr size_t MaxAllocation = 8 << 20;
constexpr std::clock_t MaxProcessorTime = CLOCKS_PER_SEC;

// clang-format off
constexpr std::array Tokens{
    "\x00"sv, "\x01"sv, "\x7f"sv, "\xff"sv, "\xc0"sv, "\xc1"sv, "\xc3"sv, "\x80"sv, "\x90"sv, "\x91"sv, "\xa0"sv,
    "\xcd\xff\xff"sv, "\xd2\x7f\xff\xff\xff"sv, "\xd2\x80\x00\x00\x00"sv, "\xca\x7f\xc0\x00\x00"sv,
    "\xd3\x7f\xff\xff\xff\xff\xff\xff\xff"sv, "\xd3\x80\x00\x00\x00\x00\x00\x00\x00"sv,
    "\xc6\x7f\xff\xff\xff"sv, "\xdb\x7f\xff\xff\xff"sv, "\xdd\x7f\xff\xff\xff"sv, "\xdf\x7f\xff\xff\xff"sv,
    "\x7f\xff\xff\xff"sv, "\xff\xff\xff\x7f"sv,
    "null"sv, "true"sv, "[]"sv, "{}"sv, "\""sv, "\"\""sv, ","sv, "-"sv, "0"sv, ".5"sv, "1e99"sv, "2147483647"sv,
    "-2147483648"sv, "99999999999999999999"sv, "\\ud800"sv};
// clang-format on

// Set while a decoder runs on this thread, and noted here because the decoder may swallow the exception.
thread_local size_t* largestAllocation = nullptr;

} // namespace

// A request above the limit is noted first, then refused without reaching malloc. With no decoder
// running on the thread there is no limit.
void* operator new(size_t size) {
    if (largestAllocation)
        *largestAllocation = std::max(*largestAllocation, size);
    void* memory = largestAllocation && size > MaxAllocation ? nullptr : std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

Fuzzer::Fuzzer() : _random(1 + GTEST_FLAG_GET(random_seed)) {}

void Fuzzer::Run(int inputs, const std::function<Bytes()>& makeInput, const Decoder& decode) {
    Log::SetLowestPrinted(LogType::Exception);
    int taken = 0;
    // Never reset between inputs. That still blames the right one, since the run stops at the
    // first excess.
    size_t largest = 0;
    for (int number = 0; number < inputs; ++number) {
        const Bytes input = makeInput();
        const std::clock_t start = std::clock();
        // Set after makeInput and cleared before the assertions, because both allocate memory of
        // their own.
        largestAllocation = &largest;
        try {
            taken += decode(input);
        } catch (const std::exception&) {
            // Refused.
        }
        largestAllocation = nullptr;
        ASSERT_LE(largest, MaxAllocation) << "input " << number << ": " << ToHex(input);
        ASSERT_LE(std::clock() - start, MaxProcessorTime) << "input " << number << ": " << ToHex(input);
    }
    // For 1000 inputs, at least 21 must be taken and at least one refused.
    EXPECT_GT(taken, inputs / 50);
    EXPECT_LT(taken, inputs);
    fmt::print("{} of {} inputs taken; the largest allocation was {} bytes\n", taken, inputs, largest);
}

Bytes Fuzzer::Mutate(Bytes bytes) {
    do
        Edit(bytes);
    while (OneIn(3));
    return bytes;
}

void Fuzzer::Edit(Bytes& bytes) {
    // The position may equal the size, so an edit can append and also works on empty input.
    const size_t at = Below(bytes.size() + 1);
    const auto replace = [&](size_t count, ByteView with) {
        bytes.erase(bytes.begin() + at, bytes.begin() + std::min(at + count, bytes.size()));
        bytes.insert(bytes.begin() + at, with.begin(), with.end());
    };
    const ByteView token = AsBytes(AnyOf(Tokens));

    switch (Below(10)) {
    case 0:
        return bytes.resize(at);
    case 1:
        return replace(1 + Below(16), {});
    case 2: {
        // Copied before the insert, because replace changes the very buffer that the view looks
        // into.
        const ByteView source = ByteView(bytes).subspan(Below(bytes.size() + 1));
        return replace(0, Bytes(source.begin(), source.begin() + std::min(Below(64), source.size())));
    }
    case 3:
        // Deep nesting, now and then.
        return OneIn(10) ? replace(0, Bytes(Below(20'000), OneIn(2) ? '[' : 0x91)) : replace(0, token);
    case 4:
        return replace(token.size(), token);
    case 5:
    case 6:
        return replace(1, token);
    case 7:
        return replace(1, Bytes{static_cast<uint8_t>(Below(256))});
    // Draws 8 and 9 both land here and flip one bit; at the end of the input nothing changes.
    default:
        if (at < bytes.size())
            bytes[at] ^= 1 << Below(8);
    }
}
