/*
 * A step with no data beyond the flag and the concurrency setting it inherits, so instances differ
 * in those alone.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class ShowingControlButtons final : public TalkEventControl {
public:
    ShowingControlButtons() = default;

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;
};

} // namespace Korvane::Marquet::TalkEventControls
