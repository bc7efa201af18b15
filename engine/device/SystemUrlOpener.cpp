#include "engine/device/SystemUrlOpener.h"

#include <spawn.h>
#include <cerrno>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine {

std::optional<pid_t> SystemUrlOpener::Launch(std::string_view url) const
{
    if (!IsAcceptedAddress(url))
        return std::nullopt;
    std::string program = _program;
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    return pid;
}

bool SystemUrlOpener::Open(std::string_view url)
{
    const std::optional<pid_t> pid = Launch(url);
    if (!pid)
        return false;
    // The opener may live as long as the browser it starts; nobody waits for it, but it must
    // not linger as a zombie either.
    std::thread([child = *pid] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace engine
