#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/net/HttpMethod.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
public:
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Limit on the whole exchange; zero or negative means none.
    TimeSpan timeout = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);
    // Limit on a stalled read or write (no byte moving); zero means none. Whole seconds, rounded up.
    TimeSpan readWriteTimeout = TimeSpan::Zero();
};

} // namespace engine
