#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Texts are UTF-8 throughout, so these three convert nothing.
Bytes ToBytes(std::string_view text);
ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
// Accepts either case, and nothing but pairs of digits.
std::optional<Bytes> TryParseHex(std::string_view digits);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> TryParseBase64(std::string_view text);
