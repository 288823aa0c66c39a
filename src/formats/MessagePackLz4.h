#pragma once

#include "base/Bytes.h"

// Compressed MessagePack: an extension value that holds the plain length and one LZ4 block. Messages too
// short to gain by it stay as they are.
namespace MessagePackLz4 {

Bytes Compress(ByteView message);
// Anything but that extension comes back unchanged. Throws MessagePackError.
Bytes Expand(ByteView message);

} // namespace MessagePackLz4
