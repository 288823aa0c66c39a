/*
 * Appends MessagePack values to _bytes, choosing the form by the size of the number or length. The
 * Write methods pick a code, and Put and PutLength lay it out with the highest byte first. Headers
 * and contents are separate: after an array or map header, the caller must write exactly as many
 * elements, or pairs, as it announced.
 */
#include "formats/MessagePackWriter.h"

#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/Ticks.h"
#include "formats/MessagePackCode.h"

#include <bit>

namespace Code = MessagePackCode;

// A count of zero writes nothing, which is what a record needs between fields with adjacent keys.
void MessagePackWriter::WriteNil(size_t count) {
    if (count > 0)
        _bytes.insert(_bytes.end(), count, Code::Nil);
}

void MessagePackWriter::WriteArrayHeader(size_t count) {
    // The count sits in the low four bits: 3 gives 0x93, while 16 needs Array16 and two more
    // bytes.
    if (count <= Code::MaxFixCount)
        Put(Code::FixArray + count, 1);
    else
        PutLength(Code::Array16, count);
}

void MessagePackWriter::WriteMapHeader(size_t count) {
    if (count <= Code::MaxFixCount)
        Put(Code::FixMap + count, 1);
    else
        PutLength(Code::Map16, count);
}

void MessagePackWriter::Write(bool value) {
    _bytes.push_back(value ? Code::True : Code::False);
}

void MessagePackWriter::Write(int64_t value) {
    // Tested from the top down, so each branch knows its upper bound. Numbers from zero up take
    // unsigned forms, as unsigned reads accept no others: 200 becomes cc c8. From -1 to -32 the
    // low byte is itself the code, and -33 becomes d0 df.
    if (value > UINT32_MAX)
        Put(Code::UInt64, value, 8);
    else if (value > UINT16_MAX)
        Put(Code::UInt32, value, 4);
    else if (value > UINT8_MAX)
        Put(Code::UInt16, value, 2);
    else if (value > Code::MaxFixInt)
        Put(Code::UInt8, value, 1);
    else if (value >= static_cast<int8_t>(Code::NegativeFixInt))
        Put(value, 1);
    else if (value >= INT8_MIN)
        Put(Code::Int8, value, 1);
    else if (value >= INT16_MIN)
        Put(Code::Int16, value, 2);
    else if (value >= INT32_MIN)
        Put(Code::Int32, value, 4);
    else
        Put(Code::Int64, value, 8);
}

void MessagePackWriter::Write(float value) {
    Put(Code::Float32, std::bit_cast<uint32_t>(value), 4);
}

void MessagePackWriter::Write(double value) {
    Put(Code::Float64, std::bit_cast<uint64_t>(value), 8);
}

void MessagePackWriter::Write(const std::string& text) {
    if (text.size() <= Code::MaxFixStrLength)
        Put(Code::FixStr + text.size(), 1);
    else if (text.size() <= UINT8_MAX)
        Put(Code::Str8, text.size(), 1);
    else
        PutLength(Code::Str16, text.size());
    // The length above counts bytes, not characters, to match what is copied here.
    const ByteView bytes = AsBytes(text);
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

// Byte strings have no Fix form, so even an empty one takes two bytes.
void MessagePackWriter::Write(const Bytes& bytes) {
    if (bytes.size() <= UINT8_MAX)
        Put(Code::Bin8, bytes.size(), 1);
    else
        PutLength(Code::Bin16, bytes.size());
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void MessagePackWriter::Write(DateTime moment) {
    // Taking the part of a second off before dividing rounds down for dates before 1970 too: half
    // a second before it gives -1 seconds and 500000000 nanoseconds.
    const int64_t ticksInSecond = moment.Ticks() % TimeSpan::TicksPerSecond;
    const int64_t seconds =
        (moment.Ticks() - ticksInSecond - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    const uint64_t nanoseconds = ticksInSecond * 100;
    // Nanoseconds stay below 2^30, so they fit above the 34 bits of seconds. The result means
    // nothing for negative seconds, but the next test sends those to the 12-byte form.
    const uint64_t packed = nanoseconds << Code::TimestampSecondBits | seconds;
    if (seconds >> Code::TimestampSecondBits != 0) {
        Put(Code::Ext8, 12, 1);
        // The code here is the extension's type byte, which the length of 12 leaves out.
        Put(Code::Timestamp, nanoseconds, 4);
        Put(seconds, 8);
    } else if (packed > UINT32_MAX) {
        Put(Code::FixExt8, 1);
        Put(Code::Timestamp, packed, 8);
    } else {
        // Reached only by whole seconds that fit 32 bits, as any nanoseconds would set a bit above
        // them.
        Put(Code::FixExt4, 1);
        Put(Code::Timestamp, packed, 4);
    }
}

void MessagePackWriter::Write(TimeSpan span) {
    Write(span.Ticks());
}

void MessagePackWriter::Write(const Guid& guid) {
    Write(guid.ToString());
}

void MessagePackWriter::Write(const Decimal& decimal) {
    Write(decimal.ToString());
}

// Only the lowest `size` bytes are kept, which is also how negative numbers shrink to their narrow
// forms.
inline void MessagePackWriter::Put(uint64_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<uint8_t>(value >> shift));
}

inline void MessagePackWriter::Put(uint8_t code, uint64_t value, int size) {
    _bytes.push_back(code);
    Put(value, size);
}

// Relies on each 32-bit code directly following its 16-bit one: an array of 70000 gets 0xdc + 1,
// which is Array32.
void MessagePackWriter::PutLength(uint8_t code16, size_t length) {
    if (length <= UINT16_MAX)
        Put(code16, length, 2);
    else
        Put(code16 + 1, length, 4);
}
