/*
 * Holds what a hiding step needs: whose standing picture to hide, and whether to rearrange the
 * pictures afterwards.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "story/script/TalkEventCharacter.h"

namespace Korvane::Vellicor::TalkEventControls {

class HidingStandingPicture final : public TalkEventControl {
public:
    HidingStandingPicture(const Vellicor::TalkEventCharacter* eventCharacter, bool updatePositions) : _eventCharacter(eventCharacter), _updatePositions(updatePositions) {}
    const Vellicor::TalkEventCharacter* EventCharacter() const { return _eventCharacter; }
    bool UpdatePositions() const { return _updatePositions; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    // Null hides all the pictures. The step does not own the character, which must stay alive
    // until Do has used it.
    const Vellicor::TalkEventCharacter* _eventCharacter;
    bool _updatePositions;
};

} // namespace Korvane::Vellicor::TalkEventControls
