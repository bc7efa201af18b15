/*
 * Builds the splash screen and registers the builder under the scene's name. Build lays the title,
 * two empty labels and a silent particle system, then passes labels and particles to
 * SplashSceneManager, which fills in the texts and starts the sparkle once loading is done.
 */
#include "foundation/splash/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/splash/SplashSceneManager.h"

namespace Korvane::Scripts::Scenes::Splash {

namespace {

using Common::ShellLayout;
using engine::Color;

constexpr Color Background = Color::FromRgba32(255, 243, 217);
// Shared by the title picture and the sparkle, so the burst stays on the logo when the logo is
// moved.
constexpr engine::Vector3 LogoPlace{0, 180, 0};

// Prepares a single burst that waits for Play. With a rate of 0 the particles come from the two
// bursts alone, 24 at the start and 16 after 0.3 s, 40 in all. The last may live until 0.3 + 1.4 =
// 1.7 s, a little past the duration of 1.5 s.
engine::ParticleSystem* Sparkle() {
    engine::GameObject* go = engine::GameObject::Create("LoadedParticle");
    go->transform()->SetPosition(LogoPlace);
    auto* sparkle = go->AddComponent<engine::ParticleSystem>();
    sparkle->SetSortingLayer(engine::SortingLayer::PopUp);
    sparkle->SetPlayOnAwake(false);
    sparkle->SetLoop(false);
    sparkle->SetDuration(1.5f);
    sparkle->SetRateOverTime(0);
    sparkle->SetBursts({{0, 24}, {0.3f, 16}});
    sparkle->SetStartLifetime({0.8f, 1.4f});
    sparkle->SetStartSpeed({180, 420});
    sparkle->SetStartSize({20, 40});
    sparkle->SetStartColor(Color(0.96f, 0.74f, 0.2f), Color(0.9f, 0.5f, 0.15f));
    sparkle->SetShapeRadius(60);
    sparkle->SetEmitAngle(90);
    sparkle->SetEmitSpread(360);
    sparkle->SetFadeOverLifetime(true);
    sparkle->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_sparkle"));
    return sparkle;
}

void Build(engine::Scene&) {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Background);
    ShellLayout::Picture(ShellLayout::Node(canvas, "Title", {LogoPlace.x, LogoPlace.y}, {600, 240}), "logo")
        ->SetPreserveAspect(true);
    engine::Label* loading = ShellLayout::Text(ShellLayout::Node(canvas, "LoadingLabel", {0, -280}, {640, 80}), "", 40);
    engine::Label* version = ShellLayout::Text(ShellLayout::Node(canvas, "VersionLabel", {0, -590}, {640, 50}), "", 26);
    engine::ParticleSystem* sparkle = Sparkle();

    engine::GameObject* managerGo = engine::GameObject::Create("SplashSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    // Version comes before loading: both are labels, so the compiler would not notice a swap.
    managerGo->AddComponent<SplashSceneManager>()->SetParts(version, loading, sparkle);
}

} // namespace

void SplashScene::Register() { engine::SceneManager::RegisterGlobal(Name, &Build); }

} // namespace Korvane::Scripts::Scenes::Splash
