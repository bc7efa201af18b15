#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Utility {

// String keys found by string_view without making a string.
struct ClipNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using ClipNameMap = std::unordered_map<std::string, V, ClipNameHash, std::equal_to<>>;

// Loads the clips of one folder by file name and keeps each one for the player's life.
class AudioPlayerBase : public CustomMonoBehaviour {
public:
    AudioPlayerBase() = default;
    AudioPlayerBase(const AudioPlayerBase&) = default;

    // The clip at the folder + `name`, or null when there is none. Misses are not kept, so a clip
    // that appears later still loads; a missing clip is told once on stderr.
    std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view name);

    std::size_t cachedClipCount() const { return _clipMap.size(); }

protected:
    virtual std::string_view GetAudioRootPath() const = 0;

private:
    ClipNameMap<std::shared_ptr<const engine::AudioClip>> _clipMap;
    std::unordered_set<std::string, ClipNameHash, std::equal_to<>> _reportedMissing;
};

} // namespace Korvane::Scripts::Utility
