/*
 * Turns the window's decided event into a change of scene. OnInitialize subscribes for one event,
 * for as long as this component lives; by the time OnDecided runs, the window has already written
 * name and looks to the player record, so only the target is left to pick.
 */
#include "foundation/playerselect/PlayerSelectSceneManager.h"

#include "data/rules/SaveUtility.h"
#include "foundation/SceneLoader.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/StoreSceneManager.h"

namespace Korvane::Scripts::Scenes::PlayerSelect {

using Main::SceneLoader;

void PlayerSelectSceneManager::OnInitialize(const std::any&) {
    if (!_playerSelectWindow) return;
    _playerSelectWindow->OnDecidedAsObservable().First().Subscribe([this](engine::Unit) { OnDecided(); }).AddTo(this);
}

void PlayerSelectSceneManager::OnDecided() {
    if (!Main::SaveUtility::IsFirstGame()) {
        SceneLoader::Load(SceneLoader::SceneName::MenuScene, {}, MenuFade);
        return;
    }
    Main::SaveUtility::OnStartGame();
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->StopBgm(MusicFade);
    SceneLoader::Load(SceneLoader::SceneName::StoreScene, Store::StoreSceneManager::InitializeParameter{true}, StoreFade);
}

} // namespace Korvane::Scripts::Scenes::PlayerSelect
