#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacterAnimator.h"

namespace Korvane::Scripts::Scenes::Common {

// A ready-made UI portrait of a character that walks in place.
class ImageCharacter : public CustomMonoBehaviour {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/ImageCharacter";

    static ImageCharacter* Create(engine::Transform* parent);
    // The template: a 128 x 128 image with its frame animator, character animator and this.
    static void RegisterTemplate();

    void Initialize(int characterId);
    // Only for another character: loads its frames and plays `state`. The same id changes nothing.
    void InitializePlayIfNeeded(int characterId, CharacterAnimatorState state);
    void Play(CharacterAnimatorState state);
    void Stop();
    int GetCharacterId() const { return _characterId; }

    void SetAnimator(ImageCharacterAnimator* animator) { _animator = animator; }
    ImageCharacterAnimator* animator() const { return _animator.get(); }

private:
    engine::Ref<ImageCharacterAnimator> _animator;
    int _characterId = 0;
};

} // namespace Korvane::Scripts::Scenes::Common
