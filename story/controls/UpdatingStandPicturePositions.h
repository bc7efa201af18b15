/*
 * A step without data of its own; what it works on comes from the player given to Do.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Vellicor::TalkEventControls {

class UpdatingStandPicturePositions final : public TalkEventControl {
public:
    UpdatingStandPicturePositions() = default;

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;
};

} // namespace Korvane::Vellicor::TalkEventControls
