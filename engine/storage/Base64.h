#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard alphabet (A-Z a-z 0-9 + /) with "=" padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: only the canonical form of some byte string decodes. A wrong length, a character
    // outside the alphabet (white space included), misplaced or missing padding, or non-zero
    // bits under the padding give nothing.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace engine
