/*
 * Fills the menu scene from the save and keeps it current. RegisterScene makes the scene and its
 * windows known, SetParts receives the nodes MenuScene built, OnInitialize fills the card and
 * subscribes to events, and OnEnter marks the tab and starts the music. FillRank is shared by the
 * first fill and by language changes.
 */
#include "menu/MenuSceneManager.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "foundation/MainScene.h"
#include "foundation/SceneLoader.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "menu/MenuScene.h"
#include "menu/MenuTemplates.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "menu/windows/MenuSound.h"

namespace Korvane::Scripts::Scenes::Menu {

using SaveData::Save;

void MenuSceneManager::RegisterScene() {
    MenuScene::Register();
    MenuTemplates::Register();
    // Only a callback is handed over here; the banner is not built during registration.
    Main::MainScene::AddRunPart("AchievementClearNotifier", [] { Marquet::AchievementClearNotifier::Build(); });
}

void MenuSceneManager::SetParts(const Parts& parts) {
    _sceneTabBar = parts.sceneTabBar;
    _animator = parts.animator;
    _rankLabel = parts.rankLabel;
    _rankTitleLabel = parts.rankTitleLabel;
    _nameLabel = parts.nameLabel;
    _beforeClearNode = parts.beforeClearNode;
    _afterClearNode = parts.afterClearNode;
    _playerChangeButton = parts.playerChangeButton;
}

std::string MenuSceneManager::GetSceneName() const {
    return std::string(Main::SceneLoader::NameOf(Main::SceneLoader::SceneName::MenuScene));
}

// The parameter is not used. All parts but the tab bar are used without a null check, so SetParts
// must have run before.
void MenuSceneManager::OnInitialize(const std::any&) {
    _animator->SetSpritesByPlayerId(Save::Player().GetLooksType());
    _animator->Play(Common::CharacterAnimatorState::WalkDown);
    FillRank();
    _nameLabel->SetText(Save::Player().GetName());
    // A rank equal to MaxValue already counts as cleared, as does one above it.
    const bool cleared = Save::Store().GetRank().IntValue() >= Common::StoreRank::MaxValue;
    _beforeClearNode->SetActive(!cleared);
    _afterClearNode->SetActive(cleared);
    _playerChangeButton->OnClickAsObservable()
        .Subscribe([](engine::Unit) {
            PlayMenuSe(Common::Audio::Se::Ok, 0.7f);
            Main::SceneLoader::Load(Main::SceneLoader::SceneName::PlayerSelectScene, {}, 0.2f);
        })
        .AddTo(this);
    // The rank line and title follow a language switch made from the settings.
    engine::Engine::Current()
        .Service<engine::Localization>()
        .LanguageChangedAsObservable()
        .Subscribe([this](const std::string&) { FillRank(); })
        .AddTo(this);
}

// A rank without a row in the table still shows its own number, with an empty title. Both texts
// are set on each call, so no old title stays behind.
void MenuSceneManager::FillRank() {
    const auto rank = Save::Store().GetRank();
    const auto* row = MasterData::MD::StoreRank().GetRankData(rank);
    const int shown = row ? row->Rank().IntValue() : rank.IntValue();
    _rankLabel->SetText(StringExtensions::Localized("MenuSceneManager/Rank", shown));
    _rankTitleLabel->SetText(row ? row->Title() : std::string());
}

void MenuSceneManager::OnEnter() {
    // The tab bar and the audio manager may each be absent; the scene then goes on without them.
    if (_sceneTabBar) _sceneTabBar->SetCurrentScene(Main::SceneLoader::SceneName::MenuScene);
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlayBgm(Common::Audio::Bgm::Story, 1, 0, true);
}

} // namespace Korvane::Scripts::Scenes::Menu
