/*
 * Decodes MessagePack from a view, moving _position forward as it goes. ReadHeader turns the first
 * byte, and any number after it, into a kind, a value and a width; the Read methods check these
 * and convert them, and Take fetches any contents that follow. Bytes are consumed through Take or
 * TryReadNil, both of which call Require first, so _position never passes the end. ReadHeader also
 * notes _valueStart, which lets Expect name the value at fault and TryReadExtension step back.
 */
#include "formats/MessagePackReader.h"

#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/Ticks.h"
#include "formats/MessagePackCode.h"

#include <fmt/core.h>

#include <bit>
#include <utility>

namespace Code = MessagePackCode;

namespace {

// Kept out of line, so that the checks that lead here are small enough to be inlined.
[[noreturn, gnu::cold]] void FailAtEnd(size_t size) {
    throw MessagePackError(fmt::format("The data ends inside a value, after {} bytes", size));
}

[[noreturn, gnu::cold]] void FailAt(size_t position, uint8_t code, std::string_view expected) {
    throw MessagePackError(
        fmt::format("Expected {} at byte {}, found code {:#04x}", expected, position, code));
}

} // namespace

// Throws at the end of the data rather than returning false, since a value is expected here.
bool MessagePackReader::TryReadNil() {
    Require(1);
    if (_bytes[_position] != Code::Nil)
        return false;
    ++_position;
    return true;
}

std::optional<ByteView> MessagePackReader::TryReadExtension(int8_t type) {
    const Header header = ReadHeader();
    // The type byte comes after the length and is not counted in it. It is read only if the value
    // is an extension; in either case of a mismatch, the position goes back to the first byte of
    // the value.
    if (header.Type == Kind::Extension && static_cast<int8_t>(TakeNumber(1)) == type)
        return Take(header.Value);
    _position = _valueStart;
    return std::nullopt;
}

size_t MessagePackReader::ReadArrayHeader() {
    const uint64_t count = ReadHeader(Kind::Array, "an array").Value;
    // An element takes at least one byte, so a count above the bytes left must be false. This
    // stops callers from looping or growing a list on the word of a header alone.
    Require(count);
    return count;
}

size_t MessagePackReader::ReadMapHeader() {
    const uint64_t count = ReadHeader(Kind::Map, "a map").Value;
    // Each entry is a key and a value, so two bytes at least. The count comes from 32 bits at
    // most, so doubling it cannot overflow.
    Require(2 * count);
    return count;
}

// A collection only adds to the number of values still to pass, so depth costs no stack.
void MessagePackReader::Skip(size_t count) {
    // For [1, [2, 3]], pending starts at 1, rises to 3 at the outer array and drops to 2 as the
    // array itself is passed. The 1 leaves 1, the inner array makes it 2, and the last two numbers
    // bring it to 0.
    for (uint64_t pending = count; pending > 0; --pending) {
        // Each pending value needs a byte, so nested headers with false counts fail here before
        // the sum can grow out of hand.
        Require(pending);
        // Most of what is skipped is the nils between a record's keys.
        if (TryReadNil())
            continue;
        const Header header = ReadHeader();
        // Numbers, booleans and nil need no branch, as ReadHeader has already consumed them whole.
        if (header.Type == Kind::Array)
            pending += header.Value;
        else if (header.Type == Kind::Map)
            pending += 2 * header.Value;
        else if (header.Type == Kind::String || header.Type == Kind::Binary)
            Take(header.Value);
        else if (header.Type == Kind::Extension)
            Take(1 + header.Value);
    }
}

void MessagePackReader::Read(bool& value) {
    value = ReadHeader(Kind::Bool, "a boolean").Value != 0;
}

void MessagePackReader::Read(uint8_t& value) {
    value = static_cast<uint8_t>(ReadUnsigned(sizeof value));
}

void MessagePackReader::Read(int32_t& value) {
    const Header header = ReadHeader();
    const int64_t wide = IntegerOf(header);
    // Both tests matter: a 5 in the 64-bit form is refused for its width, and 3000000000 in the
    // unsigned 32-bit form for its range.
    Expect(header.Width <= 4 && std::in_range<int32_t>(wide), "a 32-bit integer");
    value = static_cast<int32_t>(wide);
}

void MessagePackReader::Read(uint32_t& value) {
    value = static_cast<uint32_t>(ReadUnsigned(sizeof value));
}

void MessagePackReader::Read(int64_t& value) {
    value = IntegerOf(ReadHeader());
}

void MessagePackReader::Read(float& value) {
    const Header header = ReadHeader();
    if (header.Type == Kind::Float) {
        Expect(header.Width == 4, "a 32-bit float");
        value = std::bit_cast<float>(static_cast<uint32_t>(header.Value));
    } else {
        // Unsigned values bypass IntegerOf, which would refuse those above INT64_MAX. The __int128
        // makes both branches one signed type that holds either, so that -1 does not become a huge
        // number.
        value =
            static_cast<float>(header.Type == Kind::Unsigned ? header.Value : __int128{IntegerOf(header)});
    }
}

void MessagePackReader::Read(double& value) {
    const Header header = ReadHeader();
    if (header.Type != Kind::Float)
        value =
            static_cast<double>(header.Type == Kind::Unsigned ? header.Value : __int128{IntegerOf(header)});
    else if (header.Width == 4)
        value = std::bit_cast<float>(static_cast<uint32_t>(header.Value));
    else
        value = std::bit_cast<double>(header.Value);
}

void MessagePackReader::Read(std::string& text) {
    text = ReadText();
}

void MessagePackReader::Read(Bytes& bytes) {
    const ByteView contents = Take(ReadHeader(Kind::Binary, "a byte string").Value);
    bytes.assign(contents.begin(), contents.end());
}

void MessagePackReader::Read(DateTime& moment) {
    const uint64_t length = ReadHeader(Kind::Extension, "a timestamp").Value;
    // The type byte is read first, and the length then decides the layout: 4 bytes hold seconds
    // only, 8 hold nanoseconds and seconds packed together, and 12 hold 4 bytes of nanoseconds
    // before 8 of signed seconds.
    Expect(TakeNumber(1) == Code::Timestamp && (length == 4 || length == 8 || length == 12), "a timestamp");

    uint64_t nanoseconds = length == 12 ? TakeNumber(4) : 0;
    uint64_t seconds = TakeNumber(length == 4 ? 4 : 8);
    if (length == 8) {
        // The nanoseconds are the upper 30 bits; taking them away again leaves the lower 34, the
        // seconds.
        nanoseconds = seconds >> Code::TimestampSecondBits;
        seconds -= nanoseconds << Code::TimestampSecondBits;
    }
    // Seconds may be any 64-bit number, so the product is worked out in 128 bits and narrowed only
    // after the range check. A tick is 100 nanoseconds, and a remainder is dropped.
    const __int128 ticks = __int128{static_cast<int64_t>(seconds)} * TimeSpan::TicksPerSecond +
                           nanoseconds / 100 + DateTime::UnixEpoch().Ticks();
    Expect(ticks >= 0 && ticks <= DateTime::MaxTicks, "a date in the years 1 to 9999");
    moment = DateTime(static_cast<int64_t>(ticks));
}

void MessagePackReader::Read(TimeSpan& span) {
    span = TimeSpan(IntegerOf(ReadHeader()));
}

void MessagePackReader::Read(Guid& guid) {
    const std::optional<Guid> parsed = Guid::TryParse(ReadText());
    Expect(parsed.has_value(), "a GUID");
    // Assigned only after the check, so text that does not parse leaves the target as it was.
    guid = *parsed;
}

void MessagePackReader::Read(Decimal& decimal) {
    const std::optional<Decimal> parsed = Decimal::TryParse(ReadText());
    Expect(parsed.has_value(), "a decimal number");
    decimal = *parsed;
}

MessagePackReader::Header MessagePackReader::ReadHeader() {
    _valueStart = _position;
    const uint8_t code = Take(1).front();
    const auto isIn = [code](uint8_t first, uint8_t last) { return code >= first && code <= last; };
    // Within a family, each code's value or length is twice as wide as that of the one before.
    const auto sized = [&](Kind kind, uint8_t first, int firstWidth) {
        // The code's place in its family gives the width: UInt32 is two after UInt8, so 1 << 2
        // makes 4 bytes.
        const int width = firstWidth << (code - first);
        return Header{kind, TakeNumber(width), width};
    };

    if (code <= Code::MaxFixInt)
        return {Kind::Unsigned, code};
    if (code >= Code::NegativeFixInt)
        return {Kind::Signed, code};
    // These tests go up through the codes, and each relies on the ones before it. Here only 0x80
    // to 0x8f are left, and 0x83 is a map of 3 entries.
    if (code < Code::FixArray)
        return {Kind::Map, uint64_t{code} - Code::FixMap};
    if (code < Code::FixStr)
        return {Kind::Array, uint64_t{code} - Code::FixArray};
    if (code < Code::Nil)
        return {Kind::String, uint64_t{code} - Code::FixStr};
    if (code == Code::Nil)
        return {Kind::Nil};
    if (isIn(Code::False, Code::True))
        return {Kind::Bool, code == Code::True};
    if (isIn(Code::UInt8, Code::UInt64))
        return sized(Kind::Unsigned, Code::UInt8, 1);
    if (isIn(Code::Int8, Code::Int64))
        return sized(Kind::Signed, Code::Int8, 1);
    if (isIn(Code::Float32, Code::Float64))
        return sized(Kind::Float, Code::Float32, 4);
    if (isIn(Code::Str8, Code::Str32))
        return sized(Kind::String, Code::Str8, 1);
    if (isIn(Code::Bin8, Code::Bin32))
        return sized(Kind::Binary, Code::Bin8, 1);
    if (isIn(Code::Array16, Code::Array32))
        return sized(Kind::Array, Code::Array16, 2);
    if (isIn(Code::Map16, Code::Map32))
        return sized(Kind::Map, Code::Map16, 2);
    if (isIn(Code::Ext8, Code::Ext32))
        return sized(Kind::Extension, Code::Ext8, 1);
    // Only the fixed extensions and 0xc1, which MessagePack never uses, get this far.
    Expect(isIn(Code::FixExt1, Code::FixExt16), "a MessagePack value");
    // The lengths are powers of two: 0xd4 stands for 1 byte and 0xd8 for 16.
    return {Kind::Extension, uint64_t{1} << (code - Code::FixExt1)};
}

MessagePackReader::Header MessagePackReader::ReadHeader(Kind kind, std::string_view expected) {
    const Header header = ReadHeader();
    Expect(header.Type == kind, expected);
    return header;
}

int64_t MessagePackReader::IntegerOf(Header header) const {
    if (header.Type == Kind::Signed) {
        // Moves the number's sign bit up to bit 63, and the signed shift back copies it downwards.
        // A Fix form has width 0 but its whole code is the number, hence at least 8 bits: 0xff
        // becomes -1.
        const int unusedBits = 64 - 8 * std::max(header.Width, 1);
        return static_cast<int64_t>(header.Value << unusedBits) >> unusedBits;
    }
    Expect(header.Type == Kind::Unsigned && std::in_range<int64_t>(header.Value), "an integer");
    return static_cast<int64_t>(header.Value);
}

uint64_t MessagePackReader::ReadUnsigned(int maxWidth) {
    const Header header = ReadHeader(Kind::Unsigned, "an unsigned integer");
    // The form counts, not the number: a 5 written in 8 bytes does not fit a uint32_t.
    Expect(header.Width <= maxWidth, "a narrower integer");
    return header.Value;
}

// The result points into the reader's bytes, so callers copy or parse it.
std::string_view MessagePackReader::ReadText() {
    return AsText(Take(ReadHeader(Kind::String, "a string").Value));
}

inline ByteView MessagePackReader::Take(uint64_t size) {
    Require(size);
    // The exchange moves the position on and yields the old one as the offset.
    return _bytes.subspan(std::exchange(_position, _position + size), size);
}

// The highest byte comes first. More than 8 bytes would push the first ones out of the result.
uint64_t MessagePackReader::TakeNumber(int size) {
    uint64_t number = 0;
    for (const uint8_t byte : Take(size))
        number = number << 8 | byte;
    return number;
}

inline void MessagePackReader::Require(uint64_t size) const {
    // Subtracting avoids a sum that could wrap, and relies on _position never being past the end.
    if (size > _bytes.size() - _position)
        FailAtEnd(_bytes.size());
}

// Use it only after ReadHeader, which sets _valueStart to a byte that exists.
inline void MessagePackReader::Expect(bool condition, std::string_view expected) const {
    if (!condition)
        FailAt(_valueStart, _bytes[_valueStart], expected);
}
