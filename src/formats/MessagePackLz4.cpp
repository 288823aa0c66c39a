/*
 * Packs a MessagePack message into one extension value and unpacks it again. The extension's
 * contents are the plain length, as a MessagePack integer, followed by the LZ4 block. Compress
 * writes these bytes by hand, and Expand reads them with MessagePackReader, so the two must agree
 * on the layout.
 */
#include "formats/MessagePackLz4.h"

#include "formats/MessagePackCode.h"
#include "formats/MessagePackReader.h"

#include <lz4.h>

namespace Code = MessagePackCode;

namespace {

constexpr int8_t ExtensionType = 99;
constexpr size_t ShortestCompressed = 64;
// The plain length is always written as a 32-bit integer.
constexpr int LengthSize = 5;
// No byte of a block can stand for more than this many.
constexpr int64_t MaxRatio = 255;

// Writes the number in four bytes, highest first, as MessagePack requires.
void Append(Bytes& bytes, uint8_t code, uint32_t number) {
    bytes.push_back(code);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(number >> shift));
}

} // namespace

Bytes MessagePackLz4::Compress(ByteView message) {
    if (message.size() < ShortestCompressed)
        return {message.begin(), message.end()};
    if (message.size() > LZ4_MAX_INPUT_SIZE)
        throw MessagePackError("The message is too long to compress");

    const int length = static_cast<int>(message.size());
    // The buffer has LZ4's worst-case size, so compression cannot run out of room; the resize then
    // cuts it to what was used.
    std::string block(LZ4_compressBound(length), '\0');
    block.resize(
        LZ4_compress_default(AsText(message).data(), block.data(), length, static_cast<int>(block.size())));

    Bytes packed;
    // The extension's length leaves out its type byte. A block of 60 bytes gives 65 here, and 71
    // bytes in all.
    Append(packed, Code::Ext32, static_cast<uint32_t>(LengthSize + block.size()));
    packed.push_back(ExtensionType);
    Append(packed, Code::Int32, length);
    packed.insert(packed.end(), block.begin(), block.end());
    return packed;
}

Bytes MessagePackLz4::Expand(ByteView message) {
    // The contents are a view into message, so they outlive this temporary reader.
    const std::optional<ByteView> contents = MessagePackReader(message).TryReadExtension(ExtensionType);
    if (!contents)
        return {message.begin(), message.end()};

    MessagePackReader reader(*contents);
    int32_t length = 0;
    reader.Read(length);
    // The block starts wherever the reader stopped after the length.
    const std::string_view block = AsText(contents->subspan(reader.Position()));
    // Checked before the allocation, so that a few bytes cannot demand a huge buffer: a block of
    // 10 bytes may claim 2550 at most, and an empty one nothing.
    if (length <= 0 || length > MaxRatio * std::ssize(block) || block.size() > LZ4_MAX_INPUT_SIZE)
        throw MessagePackError("A compressed block claims a length that it cannot have");

    Bytes plain(length);
    // LZ4 returns the number of bytes written, or a negative number on failure, so a block that
    // yields too little is refused as well.
    if (LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(plain.data()),
                            static_cast<int>(block.size()), length) != length)
        throw MessagePackError("A compressed block is damaged");
    return plain;
}
