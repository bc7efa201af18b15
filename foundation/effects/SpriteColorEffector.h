#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteMask.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// Tints an animated sprite: a colour chip shown only inside a mask that follows the target's
// current frame every frame.
class SpriteColorEffector : public CustomMonoBehaviour {
public:
    engine::Color Color() const { return _colorChip ? _colorChip->color() : engine::Color::white(); }
    void SetColor(engine::Color c) {
        if (_colorChip) _colorChip->SetColor(c);
    }
    void SetParts(engine::SpriteRenderer* target, engine::SpriteRenderer* colorChip) {
        _targetSprite = target;
        _colorChip = colorChip;
    }

protected:
    void Awake() override { _spriteMask = GetComponent<engine::SpriteMask>(); }
    void Update() override {
        if (_spriteMask && _targetSprite) _spriteMask->SetSprite(_targetSprite->sprite());
    }

private:
    engine::Ref<engine::SpriteRenderer> _targetSprite;
    engine::Ref<engine::SpriteRenderer> _colorChip;
    engine::Ref<engine::SpriteMask> _spriteMask;
};

} // namespace Korvane::Vellicor
