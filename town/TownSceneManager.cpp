#include "town/TownSceneManager.h"

#include <exception>

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/StoreSaveUtility.h"
#include "story/TutorialPlayer.h"
#include "town/TownScene.h"
#include "town/map/ShopButtonClickMessage.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

using Common::TutorialPlayer;
using Main::SceneTabBar;
using Kind = Common::TutorialPlayer::TutorialKind;

bool Alive(const engine::Ref<TownSceneManager>& self) {
    return self && self->IsAlive() && self->gameObject()->IsAlive();
}

} // namespace

void TownSceneManager::RegisterScene() { TownScene::Register(); }

void TownSceneManager::SetParts(Main::SceneTabBar* sceneTabBar, Marquet::Reward::RewardButton* rewardButton) {
    _sceneTabBar = sceneTabBar;
    _rewardButton = rewardButton;
}

void TownSceneManager::OnInitialize(const std::any&) {
    engine::Ref<TownSceneManager> self(this);
    Main::MessageSystem::Receive<Collecting::Messages::ShopButtonClickMessage>()
        .Subscribe([self](const Collecting::Messages::ShopButtonClickMessage& m) {
            if (self && m.ShopData) self->OpenShop(*m.ShopData);
        })
        .AddTo(this);
}

void TownSceneManager::OnEnter() {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlayBgm(Common::Audio::Bgm::Town, 1, 0.1f, true);
    if (_sceneTabBar) _sceneTabBar->SetCurrentScene(Main::SceneLoader::SceneName::TownScene);
    if (TutorialPlayer::IsNotPlayed(Kind::TapShopButton)) SceneTabBar::Hide(true);
}

void TownSceneManager::OnEnterTransitionFinished() { TutorialSequence(engine::Ref<TownSceneManager>(this)).Forget(); }

void TownSceneManager::OnExit() {
    Store::StoreSaveUtility::CollectEnergy(SaveData::Save::SalesHolder().GetCollectableEnergyAmount(), true);
}

engine::Task<> TownSceneManager::TutorialSequence(engine::Ref<TownSceneManager> self) {
    if (TutorialPlayer::IsPlayed(Kind::TapShopButton)) co_return;
    SceneTabBar::Hide(true);
    std::exception_ptr failure;
    try {
        co_await TutorialPlayer::PlayIfNeeded(Kind::TapShopButton, self->GetCancellationTokenOnDestroy());
    } catch (...) {
        failure = std::current_exception();
    }
    // The bar comes back also when the tutorial failed, unless the town is going away.
    if (Alive(self)) {
        SceneTabBar::TutorialControl();
        SceneTabBar::Show();
    }
    if (failure) std::rethrow_exception(failure);
}

void TownSceneManager::OpenShop(const MasterData::ShopData& shopData) {
    // Taps on two buttons, or twice on one, in the same moment open one screen.
    if (_shopScreen) return;
    ShopScreen* screen = ShopScreen::Create(transform());
    _shopScreen = screen;
    screen->Show(shopData);
    HideRewardButton();
    engine::Ref<TownSceneManager> self(this);
    // Bound to the manager: a screen that goes with the scene, never hidden, would otherwise keep
    // this subscription and its operator holding each other.
    screen->OnHide().Take(1).Subscribe([self](engine::Unit) {
        if (!self) return;
        self->_shopScreen = nullptr;
        self->ShowRewardButtonIfCan();
    }).AddTo(this);
}

// The reward button's own hide and show once it has them; until then it hides itself and no
// offer is ever made.
template <class Button>
void HideButton(Button* button) {
    if constexpr (requires { button->Hide(); }) button->Hide();
    else button->gameObject()->SetActive(false);
}

template <class Button>
void ShowButtonIfCan(Button* button) {
    if constexpr (requires { button->ShowIfCan(); }) button->ShowIfCan();
    else (void)button;
}

void TownSceneManager::HideRewardButton() {
    if (auto* button = _rewardButton.get()) HideButton(button);
}

void TownSceneManager::ShowRewardButtonIfCan() {
    if (auto* button = _rewardButton.get()) ShowButtonIfCan(button);
}

} // namespace Korvane::Scripts::Scenes::Town
