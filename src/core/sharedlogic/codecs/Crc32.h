#pragma once

#include "core/sharedlogic/codecs/StringUtils.h"

#include <array>

// CRC-32, by default that of IEEE 802.3, all at once or piece by piece. It is written out here, rather
// than taken from a library, so that command ids are compile-time constants.
class Crc32 {
public:
    using Table = std::array<uint32_t, 256>;
    using Digest = std::array<uint8_t, 4>;

    static constexpr uint32_t DefaultPolynomial = 0xedb88320;
    static constexpr uint32_t DefaultSeed = 0xffffffff;
    static constexpr int HashSize = 32; // bits

    static constexpr uint32_t Compute(ByteView bytes) { return Compute(DefaultSeed, bytes); }
    static constexpr uint32_t Compute(uint32_t seed, ByteView bytes) {
        return ~CalculateHash(DefaultTable, seed, bytes);
    }
    static constexpr uint32_t Compute(uint32_t polynomial, uint32_t seed, ByteView bytes) {
        return ~CalculateHash(InitializeTable(polynomial), seed, bytes);
    }
    // Over the text's UTF-16 bytes.
    static constexpr uint32_t Compute(std::string_view text) { return Compute(StringUtils::GetBytes(text)); }

    static constexpr Table InitializeTable(uint32_t polynomial) {
        Table table{};
        for (uint32_t index = 0; index < table.size(); ++index) {
            uint32_t entry = index;
            for (int bit = 0; bit < 8; ++bit)
                entry = (entry & 1) != 0 ? entry >> 1 ^ polynomial : entry >> 1;
            table[index] = entry;
        }
        return table;
    }

    // The running register after the bytes, not yet complemented.
    static constexpr uint32_t CalculateHash(const Table& table, uint32_t seed, ByteView bytes) {
        uint32_t hash = seed;
        for (const uint8_t byte : bytes)
            hash = table[(hash ^ byte) & 0xff] ^ hash >> 8;
        return hash;
    }

    static constexpr Digest UInt32ToBigEndianBytes(uint32_t value) {
        const auto byte = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    Crc32() = default;
    Crc32(uint32_t polynomial, uint32_t seed) : _seed(seed), _table(InitializeTable(polynomial)) {}

    void Initialize() { _hash = _seed; }
    void HashCore(ByteView bytes) { _hash = CalculateHash(_table, _hash, bytes); }
    Digest HashFinal() const { return UInt32ToBigEndianBytes(~_hash); }

private:
    static const Table DefaultTable;

    uint32_t _seed = DefaultSeed;
    Table _table = DefaultTable;
    uint32_t _hash = _seed;
};

inline constexpr Crc32::Table Crc32::DefaultTable = InitializeTable(DefaultPolynomial);
