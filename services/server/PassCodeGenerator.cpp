/*
 * Turns random bytes from the kernel into characters, dropping those that would favour some
 * characters and fetching more until the length is reached.
 */
#include "services/server/PassCodeGenerator.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace Korvane::Scripts::Utility::Server {

std::string PassCodeGenerator::Generate(int length) {
    std::string code;
    const unsigned count = static_cast<unsigned>(Characters.size());
    const unsigned limit = 256 - 256 % count; // drawing below a multiple of 33 keeps every character equally likely
    while (static_cast<int>(code.size()) < length) {
        unsigned char bytes[32];
        const ssize_t got = ::getrandom(bytes, sizeof bytes, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes for a pass code");
        }
        for (ssize_t i = 0; i < got && static_cast<int>(code.size()) < length; ++i) {
            // Here limit is 256 - 25 = 231: byte 200 gives 200 % 33 = 2, the letter C, while 231
            // to 255 are skipped.
            if (bytes[i] < limit) code.push_back(Characters[bytes[i] % count]);
        }
    }
    return code;
}

} // namespace Korvane::Scripts::Utility::Server
