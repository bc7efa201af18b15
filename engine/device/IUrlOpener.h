#pragma once

#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// Hands a web address to the system (browser or store app).
class IUrlOpener : public EngineService {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed over. Anything but an http or https address is refused.
    virtual bool Open(std::string_view url) = 0;

    // http:// or https:// (any case) with a host, and no spaces or control characters.
    static bool IsAcceptedAddress(std::string_view url);
};

} // namespace engine
