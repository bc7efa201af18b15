/*
 * Boots the shell in one call on an engine passed in, without needing ShellFixture. The steps run
 * in the order of ShellFixture::Boot, with the story templates registered as well; the two lists
 * are separate, so a new scene has to be added to both.
 */
#pragma once

#include <memory>

#include "collecting/CollectingSceneManager.h"
#include "engine/core/Engine.h"
#include "foundation/AppEntryPoint.h"
#include "foundation/FoundationScenes.h"
#include "foundation/SaveLanguageSettings.h"
#include "foundation/gameclear/GameClearScene.h"
#include "foundation/playerselect/PlayerSelectScene.h"
#include "foundation/splash/SplashScene.h"
#include "foundation/ui/UiKitTemplates.h"
#include "menu/MenuSceneManager.h"
#include "menu/records/RecordWindow.h"
#include "store/StoreSceneManager.h"
#include "town/TownSceneManager.h"
#include "story/StoryTemplates.h"

namespace shell_test {

// What main() sets up for the shell, on the current engine: the scenes and window templates, the
// language following the save, and the launch hook's load.
inline void BootShell(engine::Engine& engine) {
    // These registrations take no engine, so the one passed in must be the current one; only the
    // language service below goes through the parameter.
    Korvane::Scripts::RegisterFoundationScenes();
    Korvane::Scripts::UI::UiKitTemplates::Register();
    Korvane::Scripts::Menu::Records::RecordWindow::RegisterTemplate();
    Korvane::Scripts::Scenes::Splash::SplashScene::Register();
    Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectScene::Register();
    Korvane::Scripts::Scenes::GameClear::GameClearScene::Register();
    Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
    Korvane::Scripts::Scenes::Store::StoreSceneManager::RegisterScene();
    Korvane::Scripts::Scenes::Town::TownSceneManager::RegisterScene();
    Korvane::Scripts::Scenes::Collecting::CollectingSceneManager::RegisterScene();
    Korvane::Scripts::Scenes::Menu::MenuSceneManager::RegisterScene();
    engine.SetService<Korvane::Marquet::ILanguageSettings>(std::make_unique<Korvane::Marquet::SaveLanguageSettings>());
    // Comes after the registrations and the service, so they are in place when the save is loaded.
    Korvane::Scripts::Scenes::AppEntryPoint::Entry();
}

} // namespace shell_test
