/*
 * Signs and checks bytes and texts with MD5 over the content and one process-wide key. SetAuthKey
 * has to run first, because both SignatureOf functions fetch the key through Key, which throws
 * while it is empty.
 */
#include "core/sharedlogic/codecs/MessageCoder.h"

#include "base/Global.h"
#include "core/sharedlogic/codecs/Md5.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr size_t KeyLength = 16;

Global<Bytes> authKey;

const Bytes& Key() {
    if (authKey->empty())
        throw std::logic_error("The signing key has not been set");
    return *authKey;
}

// Takes the first part by value, so the bytes are added to a copy and the stored key stays
// unchanged.
Bytes Concatenate(Bytes first, ByteView second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes SignatureOf(ByteView data) {
    return Md5::MD5byteArray(Concatenate(Key(), data));
}

// Unlike bytes, a text takes the key after it, and as digits.
std::string SignatureOf(std::string_view text) {
    return Md5::MD5string(AsBytes(std::string(text) + ToHex(Key())));
}

} // namespace

void MessageCoder::SetAuthKey(std::string_view key) {
    if (key.size() % 2 != 0)
        throw std::invalid_argument("The binary key cannot have an odd number of digits");
    const std::optional<Bytes> bytes = TryParseHex(key);
    if (!bytes || bytes->size() != KeyLength)
        throw std::invalid_argument("The signing key must be 32 hexadecimal digits");
    *authKey = *bytes;
}

Bytes MessageCoder::AddSignature(ByteView data) {
    return Concatenate(SignatureOf(data), data);
}

bool MessageCoder::CheckSignature(ByteView signedData) {
    // The length test has to come first, since first() and subspan() need at least 16 bytes.
    // Exactly 16 bytes are a signature over empty data.
    return signedData.size() >= SignatureLength &&
           std::ranges::equal(signedData.first(SignatureLength),
                              SignatureOf(signedData.subspan(SignatureLength)));
}

Bytes MessageCoder::GetData(ByteView signedData) {
    // Input shorter than a signature gives empty data instead of an invalid subspan.
    const ByteView data = signedData.subspan(std::min(signedData.size(), SignatureLength));
    return {data.begin(), data.end()};
}

std::string MessageCoder::SignString(std::string_view text) {
    return std::string(text) + ':' + SignatureOf(text);
}

bool MessageCoder::CheckStringSignature(std::string_view signedText, std::string& originalString) {
    // The last colon is the separator, so the text may hold colons itself: "a:b:" and the digits
    // give "a:b".
    const size_t colon = signedText.rfind(':');
    if (colon == signedText.npos) {
        originalString.clear();
        return false;
    }
    const std::string_view text = signedText.substr(0, colon);
    // Compares text, so upper-case digits do not match.
    const bool isValid = SignatureOf(text) == signedText.substr(colon + 1);
    originalString = text;
    return isValid;
}
