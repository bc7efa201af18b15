/*
 * Shows the ending picture that fits the saved player and connects the two buttons. SetParts must
 * come before OnInitialize, which skips a missing part instead of failing. Both click
 * subscriptions are bound to this manager through AddTo. One button opens the review page, the
 * other loads the store scene with a fade.
 */
#include "foundation/gameclear/GameClearSceneManager.h"

#include "data/save/Save.h"
#include "foundation/SceneLoader.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "services/review/ReviewRequesterManager.h"

namespace Korvane::Scripts::Scenes::GameClear {

namespace {

// Without an audio manager this does nothing, so the buttons still work when there is no sound.
void PlayOk() {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Ok, 0.7f, 1);
}

} // namespace

void GameClearSceneManager::SetParts(engine::Image* gameClearImage, UI::CustomButton* reviewButton,
                                     UI::CustomButton* returnButton) {
    _gameClearImage = gameClearImage;
    _reviewButton = reviewButton;
    _returnButton = returnButton;
}

std::string GameClearSceneManager::EndingPictureName() {
    // The looks are read from the save at each call, so nothing needs refreshing when they change.
    const bool male = SaveData::Save::Player().GetLooksType() == Common::PlayerLooksType::Male;
    return male ? "ending_1.png" : "ending_2.png";
}

void GameClearSceneManager::OnInitialize(const std::any&) {
    if (_gameClearImage) _gameClearImage->SetSprite(Utility::SpriteManager::GetSprite(EndingPictureName()));
    // The click handlers capture nothing and reach what they need through static calls, so they
    // hold no pointer to this manager.
    if (_reviewButton)
        _reviewButton->OnClickAsObservable()
            .Subscribe([](engine::Unit) {
                Marquet::Review::ReviewRequesterManager::Instance().OpenReviewPage();
                PlayOk();
            })
            .AddTo(this);
    if (_returnButton)
        _returnButton->OnClickAsObservable()
            .Subscribe([](engine::Unit) {
                PlayOk();
                Main::SceneLoader::Load(Main::SceneLoader::SceneName::StoreScene, {}, ReturnFade);
            })
            .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::GameClear
