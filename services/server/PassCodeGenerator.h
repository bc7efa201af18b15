#pragma once

#include <string>
#include <string_view>

namespace Korvane::Scripts::Utility::Server {

// Pass codes for the save transfer, drawn from the system's CSPRNG: a code is a key to a save.
class PassCodeGenerator {
public:
    PassCodeGenerator() = delete;

    static constexpr std::string_view Characters = "ABCDEFGHJKLMNPQRSTUVWXYZ123456789";

    static std::string Generate(int length);
};

} // namespace Korvane::Scripts::Utility::Server
