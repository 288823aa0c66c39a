#pragma once

#include <cstdint>

// The first byte of each MessagePack value. The Fix forms carry a small value or count in their
// low bits; the numbers in the other names are the bits of the value or length that follows.
namespace MessagePackCode {

constexpr uint8_t MaxFixInt = 0x7f;
constexpr uint8_t FixMap = 0x80, FixArray = 0x90, FixStr = 0xa0;
constexpr uint8_t Nil = 0xc0, False = 0xc2, True = 0xc3;
constexpr uint8_t Bin8 = 0xc4, Bin16 = 0xc5, Bin32 = 0xc6;
constexpr uint8_t Ext8 = 0xc7, Ext16 = 0xc8, Ext32 = 0xc9;
constexpr uint8_t Float32 = 0xca, Float64 = 0xcb;
constexpr uint8_t UInt8 = 0xcc, UInt16 = 0xcd, UInt32 = 0xce, UInt64 = 0xcf;
constexpr uint8_t Int8 = 0xd0, Int16 = 0xd1, Int32 = 0xd2, Int64 = 0xd3;
constexpr uint8_t FixExt1 = 0xd4, FixExt4 = 0xd6, FixExt8 = 0xd7, FixExt16 = 0xd8;
constexpr uint8_t Str8 = 0xd9, Str16 = 0xda, Str32 = 0xdb;
constexpr uint8_t Array16 = 0xdc, Array32 = 0xdd;
constexpr uint8_t Map16 = 0xde, Map32 = 0xdf;
constexpr uint8_t NegativeFixInt = 0xe0;

constexpr uint8_t MaxFixCount = 15;
constexpr uint8_t MaxFixStrLength = 31;

// The extension type of a timestamp, and the bits of its seconds in the 8-byte form.
constexpr uint8_t Timestamp = 0xff;
constexpr int TimestampSecondBits = 34;

} // namespace MessagePackCode
