/*
 * Computes MD5 digests in one call to OpenSSL; the text form encodes the same bytes, and either
 * throws if hashing fails.
 */
#include "core/sharedlogic/codecs/Md5.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <stdexcept>

Bytes Md5::MD5byteArray(ByteView data) {
    Bytes digest(MD5_DIGEST_LENGTH);
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available on this system");
    return digest;
}

std::string Md5::MD5string(ByteView data) {
    return ToHex(MD5byteArray(data));
}
