#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The outline of a boss picture in a window, switched by the panel showing it.
class ChallengeBossImageEffectPlayer : public CustomMonoBehaviour {
public:
    ChallengeBossImageEffectPlayer() = default;
    ChallengeBossImageEffectPlayer(const ChallengeBossImageEffectPlayer& other)
        : CustomMonoBehaviour(other), _image(other._image) {}

    void SetImage(engine::Image* image) { _image = image; }
    void PlayShaderEffect();
    void StopShaderEffect();
    bool IsPlaying() const;

private:
    engine::Material* Material();

    engine::Ref<engine::Image> _image;
    // A copy per picture: the outline of one never shows on another.
    std::shared_ptr<engine::Material> _material;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
