/*
 * Holds the duration of a waiting step, fixed when the step is made.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class Waiting final : public TalkEventControl {
public:
    explicit Waiting(float duration) : _duration(duration) {}
    float Duration() const { return _duration; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    // Passed to the delay as it is, with no lower or upper limit applied here.
    float _duration;
};

} // namespace Korvane::Marquet::TalkEventControls
