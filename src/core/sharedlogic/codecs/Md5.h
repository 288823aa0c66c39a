#pragma once

#include "base/Bytes.h"

namespace Md5 {

Bytes MD5byteArray(ByteView data);
// The digest as 32 lower-case hexadecimal digits.
std::string MD5string(ByteView data);

} // namespace Md5
