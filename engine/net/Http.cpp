/*
 * Returns the engine's installed client, or creates an HttpClient and installs it for later calls.
 */
#include "engine/net/Http.h"

#include "engine/net/HttpClient.h"

namespace engine {

IHttpClient& Http()
{
    Engine& engine = Engine::Current();
    if (IHttpClient* installed = engine.TryService<IHttpClient>())
        return *installed;
    return engine.SetService<IHttpClient>(std::make_unique<HttpClient>());
}

} // namespace engine
