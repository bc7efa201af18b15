/*
 * Builds the objects that stay for the whole run, from the scene loader and the fade cover to the
 * touch pointer and the transfer lock. Build creates them in a fixed order, with two helpers for
 * the full-screen rectangles and canvases of the pointer and the lock, and then calls the
 * functions registered through AddRunPart. Those registrations sit in a process-wide map and must
 * be made before Build runs to take part in it.
 */
#include "foundation/MainScene.h"

#include <map>

#include "data/rules/AutoSave.h"
#include "data/rules/TimeProgressor.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FadeScreen.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/SceneLoader.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/effects/TouchIndicator.h"
#include "foundation/platform/SaveTransferConsumedChecker.h"
#include "foundation/platform/UVScroller.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

// Above every other canvas of the game.
constexpr int FadeSortingOrder = 1000;
// The tutorial pointer shows over the screens and their windows; the lock over everything but
// the fade.
constexpr int IndicatorSortingOrder = 900;
// The indicator and the lock share the PopUp sorting layer, so these numbers decide between them:
// 950 lies over 900.
constexpr int LockSortingOrder = 950;
constexpr engine::Vector2 PointerSize{64, 80};
constexpr engine::Vector2 LockTextSize{620, 400};
constexpr float LockFontSize = 30;

// Anchors on the parent's opposite corners, with no size difference and no offset, make the
// rectangle fill its parent and follow its size.
engine::RectTransform* StretchedRect(engine::GameObject* go) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Canvas* OverlayCanvas(engine::GameObject* go, int sortingOrder) {
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

void BuildTouchIndicator() {
    engine::GameObject* root = engine::GameObject::Create("TouchIndicator");
    // Inactive while its parts are added and wired, so the indicator has its pointer before the
    // root is switched on below.
    root->SetActive(false);
    StretchedRect(root);
    OverlayCanvas(root, IndicatorSortingOrder);
    engine::GameObject* pointerGo = engine::GameObject::Create("Pointer", root->transform());
    auto* pointer = pointerGo->AddComponent<engine::RectTransform>();
    pointer->SetSizeDelta(PointerSize);
    // The arrow's tip is the point it shows.
    pointer->SetPivot({0.5f, 0});
    auto* image = pointerGo->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_pointer"));
    // The pointer is only a sign: taps must pass through it to the control it points at.
    image->SetRaycastTarget(false);
    root->AddComponent<Common::TouchIndicator>()->SetIndicator(pointer);
    root->SetActive(true);
}

void BuildTransferLock() {
    engine::GameObject* root = engine::GameObject::Create("SaveTransferConsumedChecker");
    root->SetActive(false);
    StretchedRect(root);
    OverlayCanvas(root, LockSortingOrder);
    engine::GameObject* blocker = engine::GameObject::Create("TouchBlocker", root->transform());
    StretchedRect(blocker);
    auto* dim = blocker->AddComponent<engine::Image>();
    dim->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_dim"));
    dim->SetColor({0.17f, 0.13f, 0.21f, 0.85f});
    // While the blocker is active, this image fills the screen and takes the taps meant for the
    // screens below the lock; without it they would get through.
    dim->SetRaycastTarget(true);
    engine::GameObject* textGo = engine::GameObject::Create("Text", blocker->transform());
    textGo->AddComponent<engine::RectTransform>()->SetSizeDelta(LockTextSize);
    auto* text = textGo->AddComponent<engine::Label>();
    text->SetFontSize(LockFontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({1, 0.96f, 0.88f, 1});
    text->SetRaycastTarget(false);
    root->AddComponent<_00_Main::SaveTransferConsumedChecker>()->SetParts(blocker, text);
    root->SetActive(true);
}

// A local static, made on first use, so code may register during static initialisation whatever
// the order of the files. The sorted map gives the name order.
std::map<std::string, void (*)()>& RunParts() {
    static std::map<std::string, void (*)()> parts;
    return parts;
}

} // namespace

// A second call with the same name replaces the first function. Build calls the pointer untested,
// so it must not be null.
void MainScene::AddRunPart(const std::string& name, void (*build)()) { RunParts()[name] = build; }

void MainScene::Build(engine::Scene&) {
    engine::GameObject* loader = engine::GameObject::Create("SceneLoader");
    loader->AddComponent<SceneLoader>();

    engine::GameObject* fade = engine::GameObject::Create("FadeScreen");
    fade->AddComponent<engine::RectTransform>();
    auto* canvas = fade->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayer(engine::SortingLayer::FadeScreen);
    canvas->SetSortingOrder(FadeSortingOrder);
    // Can be added before its image exists, since its Awake only records the component.
    auto* screen = fade->AddComponent<FadeScreen>();

    engine::GameObject* imageObject = engine::GameObject::Create("FadeImage", fade->transform());
    auto* rect = imageObject->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = imageObject->AddComponent<engine::Image>();
    // Black until someone sets the fade colour; it also stops taps while the screen is covered.
    image->SetColor(engine::Color{0, 0, 0, 0});
    image->SetRaycastTarget(true);
    // Off until FadeIn switches it on; otherwise this full-screen tap target would lie over the
    // screens from the start.
    imageObject->SetActive(false);
    screen->SetFadeImage(image);

    // Lives as long as the run, so every screen's texts follow the language setting.
    engine::GameObject::Create("LanguageSwitcher")->AddComponent<Marquet::I2LocalizationLanguageSwitcher>();

    // Here, so the music goes on across scene switches.
    Common::Audio::MarquetAudioManager::Create();

    // Real time runs on in the records, and leaving the app keeps the player's state.
    engine::GameObject::Create("TimeProgressor")->AddComponent<TimeProgressor>();
    engine::GameObject::Create("AutoSave")->AddComponent<AutoSave>();

    BuildTouchIndicator();
    BuildTransferLock();
    engine::GameObject::Create("RandomWheeler")->AddComponent<RandomWheeler>();
    // Last, so a part can rely on the objects created above.
    for (const auto& [name, build] : RunParts()) build();
}

} // namespace Korvane::Scripts::Scenes::Main
