#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "engine/device/IUrlOpener.h"

namespace engine {

// Starts the desktop's opener program with the address as its single argument: no shell ever
// sees the address.
class SystemUrlOpener : public IUrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    // The child is reaped in the background.
    bool Open(std::string_view url) override;

    // Starts the program for an accepted address and returns the child, which the caller must
    // reap; nullopt when the address is refused or the program cannot start.
    std::optional<pid_t> Launch(std::string_view url) const;

private:
    std::string _program;
};

} // namespace engine
