/*
 * Holds the sound effect of a one-shot sound step, fixed when the step is made.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "foundation/audio/Se.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class PlayingSe final : public TalkEventControl {
public:
    explicit PlayingSe(Scripts::Scenes::Common::Audio::Se se) : _se(se) {}
    Scripts::Scenes::Common::Audio::Se Se() const { return _se; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    // None is allowed and makes the step silent, since Do tests for it.
    Scripts::Scenes::Common::Audio::Se _se;
};

} // namespace Korvane::Marquet::TalkEventControls
