/*
 * Carries the data of a fade step, a colour, a duration and the alpha at both ends, which is set
 * once by the constructor and read by Do through the const object.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "engine/core/Math.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class Fading final : public TalkEventControl {
public:
    Fading(engine::Color fadeColor, float duration, float fromAlpha, float toAlpha) : _fadeColor(fadeColor), _duration(duration), _fromAlpha(fromAlpha), _toAlpha(toAlpha) {}
    const engine::Color& FadeColor() const { return _fadeColor; }
    float Duration() const { return _duration; }
    float FromAlpha() const { return _fromAlpha; }
    float ToAlpha() const { return _toAlpha; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    engine::Color _fadeColor;
    float _duration;
    // Both alphas are kept as given, with no clamping or ordering, so a fade may run up or down.
    float _fromAlpha;
    float _toAlpha;
};

} // namespace Korvane::Marquet::TalkEventControls
