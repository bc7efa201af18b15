#pragma once

#include <limits>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "story/script/TalkEventCharacter.h"

namespace Korvane::Vellicor {

// One slot of the stage: a character's large picture with its face.
class TalkStandingPicture : public CustomMonoBehaviour {
public:
    static constexpr float MoveDuration = 0.2f;

    TalkStandingPicture() = default;
    TalkStandingPicture(const TalkStandingPicture& other)
        : CustomMonoBehaviour(other), _baseImage(other._baseImage), _canvasGroup(other._canvasGroup) {}

    const TalkEventCharacter* EventCharacter() const { return _eventCharacter; }
    void Setup(const TalkEventCharacter* eventCharacter);
    // A face the character lacks keeps the current picture.
    void ChangeEmotion(std::string_view emotionName);
    void SetupPositionY(const TalkEventCharacter* eventCharacter);
    engine::Task<> ShowAsync(float duration);
    engine::Task<> HideAsync(float duration);
    engine::Task<> MoveAsync(float x);
    void Change(const TalkEventCharacter* eventCharacter) { _eventCharacter = eventCharacter; }

    void SetParts(engine::Image* baseImage, engine::CanvasGroup* canvasGroup) {
        _baseImage = baseImage;
        _canvasGroup = canvasGroup;
    }
    engine::Image* baseImage() const { return _baseImage.get(); }
    float alpha() const;

private:
    engine::Ref<engine::Image> _baseImage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _defaultPositionY = std::numeric_limits<float>::lowest();
    // Characters live in the asset manager for the whole run.
    const TalkEventCharacter* _eventCharacter = nullptr;
};

} // namespace Korvane::Vellicor
