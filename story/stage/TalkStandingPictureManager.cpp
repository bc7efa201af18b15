/*
 * Hands a fixed pool of picture objects to characters and spreads them over the stand positions.
 * ShowAsync takes an object, puts it in the middle and fades it in; a separate
 * UpdatePositionsAsync call then slides the pictures to their places. The list of displayed units
 * is kept in order of arrival, and a unit leaves it before its fade-out is awaited, so an object
 * can be active without being displayed.
 */
#include "story/stage/TalkStandingPictureManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"

namespace Korvane::Vellicor {

namespace {

// Walks depth first, a parent before its children, and an inactive node cuts off its whole
// subtree. Active A with child A1, followed by B, gives A, A1, B; PositionX indexes the list in
// this order.
void CollectActive(engine::Transform* node, std::vector<engine::Ref<engine::Transform>>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}

} // namespace

void TalkStandingPictureManager::Awake() {
    _standingPositions.clear();
    if (engine::Transform* node = _standPositionsNode.get()) CollectActive(node, _standingPositions);
    _standPictures.clear();
    if (engine::Transform* node = _standPicturesNode.get()) {
        for (TalkStandingPicture* picture : node->gameObject()->GetComponentsInChildren<TalkStandingPicture>(true)) {
            _standPictures.emplace_back(picture);
        }
    }
    // A zero duration deactivates without waiting, so the whole pool starts out free.
    for (auto& picture : _standPictures) picture->HideAsync(0).Forget();
}

float TalkStandingPictureManager::PositionX(StandPosition position) const {
    const auto index = static_cast<std::size_t>(position);
    // A position without a node, or whose node is gone, falls back to x 0.
    if (index >= _standingPositions.size() || !_standingPositions[index]) return 0;
    return _standingPositions[index]->localPosition().x;
}

TalkStandingPictureManager::PictureUnit* TalkStandingPictureManager::FindGroup(const TalkEventCharacter* eventCharacter) {
    if (!eventCharacter) return nullptr;
    for (PictureUnit& unit : _displayingPictures) {
        const TalkEventCharacter* shown = unit.Picture ? unit.Picture->EventCharacter() : nullptr;
        // The match is on the group, so another character of the same group finds the picture
        // already on stage.
        if (shown && shown->Group() == eventCharacter->Group()) return &unit;
    }
    return nullptr;
}

engine::Task<> TalkStandingPictureManager::ShowAsync(const TalkEventCharacter* eventCharacter,
                                                     std::string_view emotionName) {
    if (!eventCharacter) co_return;
    // A group on stage keeps its object, place and rank in the list; only the face changes.
    if (FindGroup(eventCharacter)) {
        ChangeEmotion(eventCharacter, emotionName);
        co_return;
    }
    if (_standPictures.empty()) co_return;
    // With the pool used up, the front unit, which arrived first, gives way. Its object is
    // inactive after this, so the search below finds it.
    if (_displayingPictures.size() >= _standPictures.size()) {
        // Hidden at once: this completes before the first wait.
        co_await HideAsync(_displayingPictures.front().Picture->EventCharacter(), false);
    }
    TalkStandingPicture* free = nullptr;
    for (auto& picture : _standPictures) {
        if (picture && !picture->gameObject()->activeSelf()) {
            free = picture.get();
            break;
        }
    }
    if (!free) {
        // Every object is on stage or still fading out: a fading one is taken over.
        for (auto& picture : _standPictures) {
            const bool displayed = std::any_of(_displayingPictures.begin(), _displayingPictures.end(),
                                               [&](const PictureUnit& u) { return u.Picture.get() == picture.get(); });
            if (picture && !displayed) {
                free = picture.get();
                break;
            }
        }
    }
    if (!free) co_return;
    // Setup comes first because it stores the character whose faces are looked up and applies the
    // default one. The named face then replaces it, and a name without a pattern leaves the
    // default.
    free->Setup(eventCharacter);
    // A newcomer is listed as Center even if another unit stands there; UpdatePositionsAsync
    // settles that.
    _displayingPictures.push_back({engine::Ref<TalkStandingPicture>(free), StandPosition::Center});
    engine::Transform* t = free->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({PositionX(StandPosition::Center), p.y, p.z});
    free->ChangeEmotion(emotionName);
    co_await free->ShowAsync(FadeDuration);
}

void TalkStandingPictureManager::ChangeEmotion(const TalkEventCharacter* eventCharacter, std::string_view emotionName) {
    if (emotionName.empty()) return;
    PictureUnit* unit = FindGroup(eventCharacter);
    if (!unit) return;
    // The character is swapped before the face, since the face is looked up in the stored
    // character.
    unit->Picture->Change(eventCharacter);
    unit->Picture->ChangeEmotion(emotionName);
}

engine::Task<> TalkStandingPictureManager::HideAsync(const TalkEventCharacter* eventCharacter, bool animated) {
    PictureUnit* unit = FindGroup(eventCharacter);
    if (!unit) co_return;
    // The Ref is copied because the erase below invalidates the unit pointer, while the picture is
    // still needed for the fade.
    engine::Ref<TalkStandingPicture> picture = unit->Picture;
    _displayingPictures.erase(_displayingPictures.begin() + (unit - _displayingPictures.data()));
    co_await picture->HideAsync(animated ? FadeDuration : 0);
}

engine::Task<> TalkStandingPictureManager::HideAllAsync(bool animated) {
    if (_displayingPictures.empty()) co_return;
    // The fades are gathered and awaited together, so hiding several pictures takes one fade's
    // time.
    std::vector<engine::Task<>> fades;
    for (PictureUnit& unit : _displayingPictures) {
        if (unit.Picture) fades.push_back(unit.Picture->HideAsync(animated ? FadeDuration : 0));
    }
    _displayingPictures.clear();
    co_await engine::WhenAll(std::move(fades));
}

// Sends a lone picture to the middle and gives each centred one among several the first free side.
// With A and B both at Center, A takes Left and B, finding it taken, takes Right. A third picture
// finds both sides taken and stays in the middle. Units already on a side keep it.
engine::Task<> TalkStandingPictureManager::UpdatePositionsAsync() {
    std::vector<engine::Task<>> moves;
    for (PictureUnit& unit : _displayingPictures) {
        StandPosition target = unit.Position;
        if (_displayingPictures.size() == 1) {
            target = StandPosition::Center;
        } else if (unit.Position == StandPosition::Center) {
            for (StandPosition side : {StandPosition::Left, StandPosition::Right}) {
                const bool taken = std::any_of(_displayingPictures.begin(), _displayingPictures.end(),
                                               [side](const PictureUnit& u) { return u.Position == side; });
                if (!taken) {
                    target = side;
                    break;
                }
            }
        }
        // Stored inside the loop, so the next unit sees this side as taken.
        unit.Position = target;
        if (unit.Picture) moves.push_back(unit.Picture->MoveAsync(PositionX(target)));
    }
    co_await engine::WhenAll(std::move(moves));
}

} // namespace Korvane::Vellicor
