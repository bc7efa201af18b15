#pragma once

#include <string>
#include <string_view>

namespace marquet_backend {

// Lower-case hex of bytes drawn from the system's CSPRNG; throws when none can be drawn.
std::string RandomHex(std::size_t bytes);
// Lower-case hex of SHA-256(text).
std::string Sha256Hex(std::string_view text);

} // namespace marquet_backend
