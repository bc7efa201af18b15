#include "foundation/audio/AudioPlayerBase.h"

#include <cstdio>

#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Utility {

std::shared_ptr<const engine::AudioClip> AudioPlayerBase::LoadClip(std::string_view name) {
    if (auto it = _clipMap.find(name); it != _clipMap.end()) return it->second;
    std::string address(GetAudioRootPath());
    address += name;
    auto clip = AddressableManager::Load<engine::AudioClip>(address);
    if (!clip) {
        // An empty name is how an id without a clip asks for silence.
        if (!name.empty() && _reportedMissing.emplace(name).second) {
            std::fprintf(stderr, "audio: no clip at %s\n", address.c_str());
        }
        return nullptr;
    }
    _clipMap.emplace(std::string(name), clip);
    return clip;
}

} // namespace Korvane::Scripts::Utility
