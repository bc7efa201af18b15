/*
 * Builds a character portrait for the UI in code and passes play calls down to its frames.
 * RegisterTemplate stores the builder under PrefabPath, and Create loads a prefab by that same
 * path and instantiates it under a parent. On an instance, calls go to the ImageCharacterAnimator,
 * which sits on the SimpleImageAnimator that has the image as its renderer. Initialize picks the
 * character's sprites; Play and Stop then control the animation.
 */
#include "foundation/animation/ImageCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddressableManager.h"
#include "foundation/GameObjectExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

constexpr float PortraitSize = 128;
// Walkers step four frames a second.
constexpr float DelayPerFrame = 0.25f;

std::unique_ptr<engine::GameObject> BuildImageCharacter() {
    auto root = engine::GameObject::CreateDetached("ImageCharacter");
    auto* rt = root->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({PortraitSize, PortraitSize});
    auto* image = root->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* frames = root->AddComponent<Utility::SimpleImageAnimator>();
    // Each component is handed the one made before it, so the order of creation matters.
    frames->SetRenderer(image);
    frames->SetDelayPerFrame(DelayPerFrame);
    auto* animator = root->AddComponent<ImageCharacterAnimator>();
    animator->SetAnimator(frames);
    root->AddComponent<ImageCharacter>()->SetAnimator(animator);
    return root;
}

} // namespace

void ImageCharacter::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(PrefabPath), &BuildImageCharacter);
}

ImageCharacter* ImageCharacter::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<ImageCharacter>(PrefabPath);
    return GameObjectExtensions::InstantiateSelf(*prefab, parent, false);
}

void ImageCharacter::Initialize(int characterId) {
    if (_animator) _animator->SetSpritesByCharacterId(characterId);
    _characterId = characterId;
}

void ImageCharacter::InitializePlayIfNeeded(int characterId, CharacterAnimatorState state) {
    // Compared with the id last given to Initialize; a new state for the same character has to go
    // through Play.
    if (characterId == _characterId) return;
    Initialize(characterId);
    Play(state);
}

void ImageCharacter::Play(CharacterAnimatorState state) {
    if (_animator) _animator->Play(state);
}

void ImageCharacter::Stop() {
    if (_animator) _animator->Stop();
}

} // namespace Korvane::Scripts::Scenes::Common
