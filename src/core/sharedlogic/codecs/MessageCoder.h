#pragma once

#include "base/Bytes.h"

// Signs requests and saves with the key that the game shares with its backend, so that their
// reader can tell whether they were changed. Signing and checking throw until the key is set.
namespace MessageCoder {

constexpr size_t SignatureLength = 16;

// Throws unless the key is 32 hexadecimal digits. No message ever repeats it.
void SetAuthKey(std::string_view key);

// Signed bytes are the signature followed by the data.
Bytes AddSignature(ByteView data);
bool CheckSignature(ByteView signedData);
// Drops the signature without checking it.
Bytes GetData(ByteView signedData);

// A signed text is the text, a colon and 32 digits.
std::string SignString(std::string_view text);
// `originalString` becomes all that stands before the last colon, valid or not.
bool CheckStringSignature(std::string_view signedText, std::string& originalString);

} // namespace MessageCoder
