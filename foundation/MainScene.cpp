#include "foundation/MainScene.h"

#include "data/rules/AutoSave.h"
#include "data/rules/TimeProgressor.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FadeScreen.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/SceneLoader.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

// Above every other canvas of the game.
constexpr int FadeSortingOrder = 1000;

} // namespace

void MainScene::Build(engine::Scene&) {
    engine::GameObject* loader = engine::GameObject::Create("SceneLoader");
    loader->AddComponent<SceneLoader>();

    engine::GameObject* fade = engine::GameObject::Create("FadeScreen");
    fade->AddComponent<engine::RectTransform>();
    auto* canvas = fade->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayer(engine::SortingLayer::FadeScreen);
    canvas->SetSortingOrder(FadeSortingOrder);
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
    imageObject->SetActive(false);
    screen->SetFadeImage(image);

    // Lives as long as the run, so every screen's texts follow the language setting.
    engine::GameObject::Create("LanguageSwitcher")->AddComponent<Marquet::I2LocalizationLanguageSwitcher>();

    // Here, so the music goes on across scene switches.
    Common::Audio::MarquetAudioManager::Create();

    // Real time runs on in the records, and leaving the app keeps the player's state.
    engine::GameObject::Create("TimeProgressor")->AddComponent<TimeProgressor>();
    engine::GameObject::Create("AutoSave")->AddComponent<AutoSave>();
}

} // namespace Korvane::Scripts::Scenes::Main
