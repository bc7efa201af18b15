/*
 * Holds which character changes emotion and the name of the new one, as a step of a talk event.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "story/script/TalkEventCharacter.h"

namespace Korvane::Vellicor::TalkEventControls {

class ChangingStandingPictureEmotion final : public TalkEventControl {
public:
    ChangingStandingPictureEmotion(const Vellicor::TalkEventCharacter* eventCharacter, std::string emotionName) : _eventCharacter(eventCharacter), _emotionName(std::move(emotionName)) {}
    const Vellicor::TalkEventCharacter* EventCharacter() const { return _eventCharacter; }
    const std::string& EmotionName() const { return _emotionName; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    // Borrowed, not owned: nothing here deletes the character, so it has to outlive this control.
    // The emotion name is the control's own string.
    const Vellicor::TalkEventCharacter* _eventCharacter;
    std::string _emotionName;
};

} // namespace Korvane::Vellicor::TalkEventControls
