/*
 * Holds the character, emotion name and rearranging choice of a step that shows a standing
 * picture.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "story/script/TalkEventCharacter.h"

namespace Korvane::Vellicor::TalkEventControls {

class ShowingStandingPicture final : public TalkEventControl {
public:
    ShowingStandingPicture(const Vellicor::TalkEventCharacter* eventCharacter, std::string emotionName, bool updatePositions) : _eventCharacter(eventCharacter), _emotionName(std::move(emotionName)), _updatePositions(updatePositions) {}
    const Vellicor::TalkEventCharacter* EventCharacter() const { return _eventCharacter; }
    const std::string& EmotionName() const { return _emotionName; }
    bool UpdatePositions() const { return _updatePositions; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    // Not owned by the step, so the character must outlive its use in Do. It is passed to the
    // manager without a null check.
    const Vellicor::TalkEventCharacter* _eventCharacter;
    std::string _emotionName;
    // When true, the step also lasts until the pictures have taken their positions.
    bool _updatePositions;
};

} // namespace Korvane::Vellicor::TalkEventControls
