#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The shine that sweeps across one badge picture without end, on unscaled time, and the flash of
// a badge that has just turned visible. Each badge animates its own copy of the material.
class BadgeEffectPlayer : public CustomMonoBehaviour {
public:
    static constexpr float ShineDuration = 1;
    static constexpr float ShineWait = 1.5f;
    static constexpr float FlashDuration = 0.7f;

    BadgeEffectPlayer() = default;
    BadgeEffectPlayer(const BadgeEffectPlayer& other) : CustomMonoBehaviour(other), _image(other._image) {}

    static int ShineLocation();
    static int Brightness();

    void Flash();

    void SetImage(engine::Image* image) { _image = image; }
    engine::Material* material() const { return _material.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Material> _material;
};

} // namespace Korvane::Scripts::Scenes::Store
