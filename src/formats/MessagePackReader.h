#pragma once

#include "base/Bytes.h"

#include <stdexcept>

class DateTime;
class Decimal;
class Guid;
class TimeSpan;

// Bytes that are not what their reader expects.
class MessagePackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads MessagePack values in turn from bytes that must outlive it. They may come straight from
// the network, so it trusts no length and never recurses: bad bytes throw MessagePackError.
class MessagePackReader {
public:
    explicit MessagePackReader(ByteView bytes) : _bytes(bytes) {}

    // Consumes the next value only if it is nil.
    bool TryReadNil();
    // The contents of the next value, which is consumed, only if it is an extension of that type.
    std::optional<ByteView> TryReadExtension(int8_t type);
    // Both refuse a count that the remaining bytes could not hold.
    size_t ReadArrayHeader();
    size_t ReadMapHeader();
    // Passes over whole values, whatever they hold.
    void Skip(size_t count = 1);

    // A number accepts the forms no wider than itself; a float accepts integers too.
    void Read(bool& value);
    void Read(uint8_t& value);
    void Read(int32_t& value);
    void Read(uint32_t& value);
    void Read(int64_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& text);
    void Read(Bytes& bytes);
    void Read(DateTime& moment);
    void Read(TimeSpan& span);
    void Read(Guid& guid);
    void Read(Decimal& decimal);

    // The number of bytes consumed so far.
    size_t Position() const { return _position; }

private:
    enum class Kind { Nil, Bool, Unsigned, Signed, Float, String, Binary, Extension, Array, Map };

    // A value up to where its contents begin.
    struct Header {
        Kind Type;
        // The bits of a number, the count of a collection, or else the length of the contents.
        uint64_t Value = 0;
        // The bytes that Value took after the first: none in the Fix forms.
        int Width = 0;
    };

    Header ReadHeader();
    Header ReadHeader(Kind kind, std::string_view expected);
    int64_t IntegerOf(Header header) const;
    uint64_t ReadUnsigned(int maxWidth);
    std::string_view ReadText();

    ByteView Take(uint64_t size);
    uint64_t TakeNumber(int size);
    void Require(uint64_t size) const;
    void Expect(bool condition, std::string_view expected) const;

    ByteView _bytes;
    size_t _position = 0;
    size_t _valueStart = 0;
};
