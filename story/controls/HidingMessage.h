/*
 * Declares a step without parameters that closes the talk window and lasts until the window has
 * closed.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class HidingMessage final : public TalkEventControl {
public:
    HidingMessage() = default;

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;
};

} // namespace Korvane::Marquet::TalkEventControls
