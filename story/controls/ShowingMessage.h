#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "story/script/TalkEventCharacter.h"
#include "story/stage/EmotionSign.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

// A message in the window; ends on the first tap once the text is out, or on a skip. The
// placeholders are filled in when the control is made, that is when the event is loaded.
class ShowingMessage final : public TalkEventControl {
public:
    using Sign = Scripts::Scenes::Common::Event::EmotionSign::Kind;

    ShowingMessage(std::string name, std::string message, const Vellicor::TalkEventCharacter::EmotionPattern* emotionPattern,
                   Sign sign, std::string dotCharacterName, float speed = 1);

    // The placeholders in their order: the player's name (escaped), the rank titles, the soldier
    // names, then each rank's sales and popularity norms.
    static std::string ReplaceMessage(std::string message);

    const std::string& Name() const { return _name; }
    const std::string& Message() const { return _message; }
    const Vellicor::TalkEventCharacter::EmotionPattern* EmotionPattern() const { return _emotionPattern; }
    const Vellicor::TalkEventCharacter::EmotionPattern* EmotionPatternForLog() const { return _emotionPatternForLog; }
    void SetEmotionPatternForLog(const Vellicor::TalkEventCharacter::EmotionPattern* pattern) {
        _emotionPatternForLog = pattern;
    }
    Sign EmotionSign() const { return _emotionSign; }
    const std::string& DotCharacterName() const { return _dotCharacterName; }
    float Speed() const { return _speed; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    std::string _name;
    std::string _message;
    const Vellicor::TalkEventCharacter::EmotionPattern* _emotionPattern = nullptr;
    const Vellicor::TalkEventCharacter::EmotionPattern* _emotionPatternForLog = nullptr;
    Sign _emotionSign = Sign::None;
    std::string _dotCharacterName;
    float _speed = 1;
};

} // namespace Korvane::Marquet::TalkEventControls
