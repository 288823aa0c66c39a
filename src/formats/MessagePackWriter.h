#pragma once

#include "base/Bytes.h"

class DateTime;
class Decimal;
class Guid;
class TimeSpan;

// Appends MessagePack values to a growing buffer. Saves are hashed, so each value has exactly one
// form: the shortest, except that a float is always written as a float.
class MessagePackWriter {
public:
    void WriteNil(size_t count = 1);
    void WriteArrayHeader(size_t count);
    void WriteMapHeader(size_t count);

    void Write(bool value);
    void Write(uint8_t value) { Write(int64_t{value}); }
    void Write(int32_t value) { Write(int64_t{value}); }
    void Write(uint32_t value) { Write(int64_t{value}); }
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& text);
    void Write(const Bytes& bytes);
    void Write(DateTime moment);        // the timestamp extension
    void Write(TimeSpan span);          // its ticks
    void Write(const Guid& guid);       // its text
    void Write(const Decimal& decimal); // its text

    size_t Size() const { return _bytes.size(); }
    Bytes TakeBytes() { return std::move(_bytes); }

private:
    // Appends the low `size` bytes of `value`, big-endian.
    void Put(uint64_t value, int size);
    void Put(uint8_t code, uint64_t value, int size);
    // `code16` is the form with a 16-bit length; the 32-bit form is always the next code.
    void PutLength(uint8_t code16, size_t length);

    Bytes _bytes;
};
