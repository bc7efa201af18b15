/*
 * Finds the current engine's audio back end, or installs a recording one when none is registered,
 * and returns it.
 */
#include "engine/audio/IAudioBackend.h"

#include <memory>

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

IAudioBackend& AudioBackend() {
  Engine& engine = Engine::Current();
  if (auto* backend = engine.TryService<IAudioBackend>()) return *backend;
  return engine.SetService<IAudioBackend>(std::make_unique<RecordingAudioBackend>());
}

}  // namespace engine
