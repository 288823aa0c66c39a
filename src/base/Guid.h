#pragma once

#include "base/Bytes.h"

#include <array>
#include <compare>

// A 128-bit identifier. The default one is the empty GUID, all zeros.
class Guid {
public:
    static constexpr size_t Size = 16;

    // A version 4 GUID from the system's entropy, or from the caller's own generator.
    static Guid NewGuid();
    static Guid FromRandomBits(uint64_t high, uint64_t low);

    // 32 hexadecimal digits, bare or grouped 8-4-4-4-12. Parse throws on anything else.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);
    // Lower case, grouped.
    std::string ToString() const;

    // The binary form: the first three groups little-endian, the rest in text order.
    // FromBytes throws unless there are exactly 16 bytes.
    static Guid FromBytes(ByteView bytes);
    Bytes ToBytes() const;

    bool IsEmpty() const { return *this == Guid(); }
    auto operator<=>(const Guid&) const = default;

private:
    friend std::hash<Guid>;

    std::array<uint8_t, Size> _bytes{}; // In text order.
};

template <>
struct std::hash<Guid> {
    size_t operator()(const Guid& guid) const { return hash<string_view>()(AsText(guid._bytes)); }
};
