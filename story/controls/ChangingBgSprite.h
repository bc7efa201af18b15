/*
 * Holds the sprite name and tint for a background change; an empty name stands for no background,
 * and the tint is then unused.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "engine/core/Math.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class ChangingBgSprite final : public TalkEventControl {
public:
    ChangingBgSprite(std::string spriteName, engine::Color color) : _spriteName(std::move(spriteName)), _color(color) {}
    const std::string& SpriteName() const { return _spriteName; }
    // Shares its name with the type, so inside this class the type needs its engine:: prefix.
    const engine::Color& Color() const { return _color; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    std::string _spriteName;
    engine::Color _color;
};

} // namespace Korvane::Marquet::TalkEventControls
