#pragma once

#include <string>
#include <vector>

#include "engine/device/IUrlOpener.h"

namespace engine {

// Applies the same acceptance rule as the system opener and records the outcome.
class RecordingUrlOpener : public IUrlOpener {
public:
    bool Open(std::string_view url) override
    {
        const bool accepted = IsAcceptedAddress(url);
        (accepted ? _opened : _refused).emplace_back(url);
        return accepted;
    }
    const std::vector<std::string>& Opened() const { return _opened; }
    const std::vector<std::string>& Refused() const { return _refused; }

private:
    std::vector<std::string> _opened;
    std::vector<std::string> _refused;
};

} // namespace engine
