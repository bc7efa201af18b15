/*
 * Converts between bytes and Base64 text, three bytes to four characters, by way of a 24-bit
 * group. Encode indexes the alphabet and Decode a reverse table built from it at compile time, so
 * the two cannot disagree.
 */
#include "engine/storage/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet keep -1; '=' is one of them, so padding in a wrong place fails
// the ordinary lookup.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Goes through unsigned char, as a negative char would be sign-extended over the neighbouring
    // bytes.
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The byte M (77) gives the indexes 19 and 16, hence TQ==.
        uint32_t n = at(i) << 16;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    // The size is a non-zero multiple of 4 here, so the second last character exists.
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    const size_t body = text.size() - pad; // every character before the padding must be in the alphabet
    uint32_t acc = 0;
    for (size_t i = 0; i < body; ++i) {
        int8_t v = kReverse[static_cast<unsigned char>(text[i])];
        if (v < 0) return std::nullopt;
        acc = acc << 6 | static_cast<uint32_t>(v);
        if (i % 4 == 3) {
            out += static_cast<char>(acc >> 16 & 0xFF);
            out += static_cast<char>(acc >> 8 & 0xFF);
            out += static_cast<char>(acc & 0xFF);
            acc = 0;
        }
    }
    if (pad == 2) {
        // Two characters carry one byte; the low 4 bits of the second must be zero.
        if (acc & 0xF) return std::nullopt;
        // TQ== leaves acc at 19 * 64 + 16 = 1232, and 1232 >> 4 is 77 again.
        out += static_cast<char>(acc >> 4 & 0xFF);
    } else if (pad == 1) {
        // Three characters carry two bytes; the low 2 bits of the third must be zero.
        if (acc & 0x3) return std::nullopt;
        out += static_cast<char>(acc >> 10 & 0xFF);
        out += static_cast<char>(acc >> 2 & 0xFF);
    }
    return out;
}

} // namespace engine
