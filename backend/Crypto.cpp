/*
 * Turns bytes into lower-case hex text, either random bytes from OpenSSL's generator or the
 * SHA-256 digest of a text, and throws when OpenSSL reports failure.
 */
#include "backend/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace marquet_backend {
namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high four bits go first, so byte 0x1F becomes "1f" and the text is twice as long as
        // the input.
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0xF]);
    }
    return out;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) throw std::runtime_error("no random bytes");
    return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("no digest");
    }
    return Hex(digest, size);
}

} // namespace marquet_backend
