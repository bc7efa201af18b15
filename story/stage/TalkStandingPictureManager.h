/*
 * Records which picture objects are on stage and where each one stands. Awake fills the position
 * and picture lists from the two nodes, and later calls work on the units on show. Showing a
 * character only places it in the middle, so UpdatePositionsAsync has to run whenever the set of
 * pictures changes for them to spread out or close up again.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "story/script/TalkEventCharacter.h"
#include "story/stage/TalkStandingPicture.h"

namespace Korvane::Vellicor {

// The stage's pictures: a fixed set of picture objects and three stand positions. One picture
// stands in the middle, two stand left and right; characters of one group share a picture.
class TalkStandingPictureManager : public CustomMonoBehaviour {
public:
    // The values index the positions collected by Awake, so the active nodes have to come in the
    // order centre, left, right.
    enum class StandPosition : int { Center = 0, Left = 1, Right = 2 };
    static constexpr float FadeDuration = 0.1f;

    struct PictureUnit {
        engine::Ref<TalkStandingPicture> Picture;
        StandPosition Position = StandPosition::Center;
    };

    TalkStandingPictureManager() = default;
    // Only the two nodes are copied; the lists of a copy start empty and are filled by its own
    // Awake.
    TalkStandingPictureManager(const TalkStandingPictureManager& other)
        : CustomMonoBehaviour(other), _standPositionsNode(other._standPositionsNode),
          _standPicturesNode(other._standPicturesNode) {}

    engine::Task<> ShowAsync(const TalkEventCharacter* eventCharacter, std::string_view emotionName);
    engine::Task<> HideAsync(const TalkEventCharacter* eventCharacter, bool animated);
    engine::Task<> HideAllAsync(bool animated);
    engine::Task<> UpdatePositionsAsync();
    void ChangeEmotion(const TalkEventCharacter* eventCharacter, std::string_view emotionName);
    int GetDisplayingCount() const { return static_cast<int>(_displayingPictures.size()); }
    void HighlightCharacter(const TalkEventCharacter*) {}

    const std::vector<PictureUnit>& DisplayingPictures() const { return _displayingPictures; }
    const std::vector<engine::Ref<TalkStandingPicture>>& StandPictures() const { return _standPictures; }
    float PositionX(StandPosition position) const;

    void SetParts(engine::Transform* standPositionsNode, engine::Transform* standPicturesNode) {
        _standPositionsNode = standPositionsNode;
        _standPicturesNode = standPicturesNode;
    }

protected:
    void Awake() override;

private:
    // The result points into _displayingPictures and is stale after an insertion or erase there.
    PictureUnit* FindGroup(const TalkEventCharacter* eventCharacter);

    engine::Ref<engine::Transform> _standPositionsNode;
    engine::Ref<engine::Transform> _standPicturesNode;
    std::vector<engine::Ref<engine::Transform>> _standingPositions;
    // Its size is the limit on how many characters can be displayed together.
    std::vector<engine::Ref<TalkStandingPicture>> _standPictures;
    std::vector<PictureUnit> _displayingPictures;
};

} // namespace Korvane::Vellicor
