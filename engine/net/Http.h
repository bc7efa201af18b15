#pragma once

#include "engine/net/IHttpClient.h"

namespace engine {

// The current engine's HTTP client: whatever was installed with SetService<IHttpClient>(),
// otherwise a libcurl client installed on first use.
IHttpClient& Http();

} // namespace engine
