/*
 * Runs the window of one shop's making job from opening to delivery or cancellation. Open fills
 * the parts and subscribes to buttons, touches and the saved wait time. A tap becomes one or more
 * SkipStep calls that change only the save, and the display follows when the wait-time stream
 * reaches OnTimeChanged. At zero OnTimeChanged starts Completion, which drops the subscriptions
 * and then plays the result through to the OK click. The coroutines hold a Ref to the window and
 * test it with Alive after waiting, since it can be destroyed in between.
 */
#include "town/making/MakingWindow.h"

#include <algorithm>
#include <exception>

#include "foundation/platform/PlatformUtility.h"
#include "data/master/MD.h"
#include "data/rules/Energy.h"
#include "data/rules/Random.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/render/Camera.h"
#include "engine/rx/FirstAsync.h"
#include "engine/rx/Timers.h"
#include "engine/task/CancellationToken.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Format.h"
#include "foundation/SpriteManager.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/AddressableManager.h"
#include "foundation/LocalizedString.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "story/TutorialPlayer.h"
#include "town/MakingLowEnergyMessage.h"
#include "town/TownSaveUtility.h"
#include "town/making/MakingCancelMessage.h"
#include "town/making/MakingCompleteMessage.h"
#include "town/making/MakingTimeFormat.h"
#include "town/making/MakingTimeSkipMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using SaveData::Save;
using _03_Town::TownSaveUtility;
using Main::MessageSystem;

// Without an audio manager the sound is skipped and the caller carries on.
void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// Tests the reference first, then the component, then its game object, so a stale Ref is never
// followed. Callbacks and resumed coroutines call this before they touch a member.
bool Alive(const engine::Ref<MakingWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

} // namespace

// The prefab path must already be registered, which MakingWindowTemplate::Register does. The
// caller still has to call Open on the returned instance.
MakingWindow* MakingWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<MakingWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

// Takes plain pointers and keeps them as Refs. Open dereferences most of them unchecked, so this
// has to run before it; only the icon, tool image, running name label and tap screen are tested
// for null there.
void MakingWindow::SetParts(const Parts& parts) {
    _makingNode = parts.makingNode;
    _resultNode = parts.resultNode;
    _resultLabel = parts.resultLabel;
    _tapToSKipLabel = parts.tapToSkipLabel;
    _itemIcon = parts.itemIcon;
    _itemNameLabel = parts.itemNameLabel;
    _makingItemNameLabel = parts.makingItemNameLabel;
    _toolImage = parts.toolImage;
    _timeLabel = parts.timeLabel;
    _timeGauge = parts.timeGauge;
    _closeButton = parts.closeButton;
    _cancelButton = parts.cancelButton;
    _okButton = parts.okButton;
    _tapScreen = parts.tapScreen;
}

// Finds the controller that Open, Close and OnDidCloseAsObservable depend on. For languages other
// than Japanese the result caption is moved to x = 0, keeping its y and z.
void MakingWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    if (Save::Config().GetLanguage() != System::Language::Japanese && _resultLabel) {
        auto* t = _resultLabel->transform();
        auto p = t->localPosition();
        t->SetLocalPosition({0, p.y, p.z});
    }
}

// Ends the stream subscriptions made in Open. The timers started by Tap are bound to the component
// through AddTo instead.
void MakingWindow::OnDestroy() { _disposables.Dispose(); }

engine::Observable<engine::Unit> MakingWindow::OnDidCloseAsObservable() const {
    return _windowController->OnDidCloseAsObservable();
}

void MakingWindow::Close() {
    if (_windowController) _windowController->Close();
}

// Expects a job to exist in this shop, because the recipe is looked up by the item being made
// there. The parts are set to the running state and the subscriptions made before the controller
// opens the window, so OpenSequence is in place when the did-open event arrives.
void MakingWindow::Open(const MasterData::ShopData& shopData) {
    _shopId = shopData.Id();
    const auto& making = Save::ShopMaking();
    _recipeData = &MasterData::MD::Recipe().GetDataByItemId(making.GetMakingItem(_shopId));

    _makingNode->SetActive(true);
    _resultNode->SetActive(false);
    _okButton->gameObject()->SetActive(false);
    // This label hangs on the panel and not on the result node, so it has to be hidden and shown
    // separately.
    _itemNameLabel->gameObject()->SetActive(false);
    _tapToSKipLabel->SetActive(!Save::Shops().GetFirstTimeSkipped(_shopId));
    // Taken before any pulse has run, so it is the resting size that PulseTool returns to.
    if (_toolImage) _toolScale = _toolImage->transform()->localScale();

    engine::Ref<MakingWindow> self(this);
    // Shared by the close button and the background click. It only shuts the window; the job stays
    // in the save and goes on.
    auto closeOnCancel = [self] {
        if (!Alive(self)) return;
        PlaySe(Se::Cancel, 0.4f);
        self->Close();
    };
    _disposables.Add(_closeButton->OnClickAsObservable().Subscribe([closeOnCancel](engine::Unit) { closeOnCancel(); }));
    _disposables.Add(_cancelButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
        if (Alive(self)) CancelSequence(self).Forget();
    }));
    _disposables.Add(_windowController->OnBackgroundClickAsObservable().Subscribe(
        [closeOnCancel](engine::Unit) { closeOnCancel(); }));
    _disposables.Add(making.OnWaitTimeChangedAsObservable(_shopId).Subscribe([self](engine::TimeSpan t) {
        if (Alive(self)) self->OnTimeChanged(t);
    }));
    if (auto* screen = _tapScreen ? _tapScreen->GetComponent<MakingTapScreen>() : nullptr) {
        _disposables.Add(screen->OnPointerDownAsObservable().Subscribe([self](engine::Vector2 screenPoint) {
            if (!Alive(self)) return;
            // With no main camera the raw screen point is passed on, so the tap still counts and
            // only the position in its messages differs.
            engine::Vector2 world = screenPoint;
            if (auto* camera = engine::Camera::main()) {
                const auto p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
                world = {p.x, p.y};
            }
            self->Tap(world);
        }));
    }
    _disposables.Add(_windowController->OnDidOpenAsObservable().Subscribe([self](engine::Unit) {
        if (Alive(self)) OpenSequence(self).Forget();
    }));

    if (_toolImage) {
        _toolImage->SetSprite(Utility::SpriteManager::GetAtlasSprite("making_tool_" + std::to_string(_shopId)));
    }
    const auto& item = MasterData::MD::Item().GetData(_recipeData->ItemId());
    if (_itemIcon) _itemIcon->SetSprite(item.GetIcon());
    const std::string name = item.Name().Get() + engine::Format(" x{0}", making.GetAmount(_shopId));
    _itemNameLabel->SetText(name);
    if (_makingItemNameLabel) _makingItemNameLabel->SetText(name);
    // Both targets are worked out here from the same starting height: from y = 200 the icon goes
    // to 210 in one second and back to 200 in the next. The endless loop is tied to the game
    // object so that it ends with the window.
    if (_itemIcon) {
        engine::Transform* icon = _itemIcon->transform();
        auto bob = engine::Tweens::Sequence();
        bob.Append(engine::DOLocalMoveY(icon, icon->localPosition().y + 10, 1).SetEase(engine::Ease::InOutQuad));
        bob.Append(engine::DOLocalMoveY(icon, icon->localPosition().y, 1).SetEase(engine::Ease::InOutQuad));
        bob.SetLoops(-1).SetLink(gameObject());
    }
    _windowController->Open();
}

// Turns the remaining time into text and gauge. With a maximum of 200 s and 50 s left, done is 1 -
// 50 / 200 = 0.75. A maximum of zero counts as finished, which avoids the division, and the clamp
// keeps the gauge in range if the remaining time exceeds the maximum.
void MakingWindow::OnTimeChanged(engine::TimeSpan remaining) {
    if (_completing) return;
    _timeLabel->SetText(_03_Town::Shop::Making::MakingTimeFormat::Format(remaining));
    const double total = Save::ShopMaking().GetMaxTime(_shopId).TotalSeconds();
    const double done = total > 0 ? 1 - remaining.TotalSeconds() / total : 1;
    _timeGauge->SetValue(static_cast<float>(std::clamp(done, 0.0, 1.0)));
    PulseTool();
    if (remaining <= engine::TimeSpan::Zero()) {
        _timeGauge->SetValue(1);
        Completion(engine::Ref<MakingWindow>(this)).Forget();
    }
}

// Restarts the short dip to 95% on each time change. The previous tween is ended and the scale
// reset first; otherwise quick successive changes would start from a half-shrunk tool and the size
// would drift.
void MakingWindow::PulseTool() {
    if (!_toolImage) return;
    _animationTween.Kill(true);
    engine::Transform* tool = _toolImage->transform();
    tool->SetLocalScale(_toolScale);
    auto pulse = engine::Tweens::Sequence();
    pulse.Append(engine::DOScale(tool, _toolScale * 0.95f, 0.1f));
    pulse.Append(engine::DOScale(tool, _toolScale, 0.1f));
    pulse.SetLink(gameObject());
    _animationTween = pulse;
}

// Spends up to the calculator's cost in single steps: the first at once, the others SkipInterval
// apart. With a cost of 3 and 2 energy left, steps is 2, so one step runs now and one 0.1 s later.
void MakingWindow::Tap(engine::Vector2 worldPoint) {
    if (_completing) return;
    // The hint's visibility doubles as the flag for the first tap. It is cleared before the energy
    // check, so a tap without energy also counts as the first.
    if (_tapToSKipLabel->activeSelf()) {
        Save::Shops().SetFirstTimeSkipped(_shopId, true);
        _tapToSKipLabel->SetActive(false);
    }
    const int energy = Save::PlayerEnergy().Get().IntValue();
    // With no energy the tap only announces the shortage at its position and triggers the
    // achievement check; nothing is skipped and the phone does not vibrate.
    if (energy <= 0) {
        MessageSystem::Publish(MakingLowEnergyMessage(worldPoint));
        Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
            MasterData::Types::AchievementCategory::EnergyZero).Forget();
        return;
    }
    const int steps = std::min(_energyCostCalculator.GetCostOnTap(), energy);
    SkipStep(worldPoint);
    if (steps > 1) {
        engine::Ref<MakingWindow> self(this);
        // The timer belongs to the component, not to _disposables, so it survives the Clear in
        // Completion. Late steps are stopped by the checks at the top of SkipStep.
        engine::Timer(SkipInterval, SkipInterval)
            .Take(steps - 1)
            .Subscribe([self, worldPoint](int64_t) {
                if (Alive(self)) self->SkipStep(worldPoint);
            })
            .AddTo(this);
    }
    if (Save::Config().GetVibration()) Vibrate(0);
}

// Trades one energy for one skip. Conditions are read afresh on each call because time, pause
// state and energy may have changed since the tap that scheduled it.
void MakingWindow::SkipStep(engine::Vector2 worldPoint) {
    auto& making = Save::ShopMaking();
    // A step that can skip nothing costs nothing: the job is done, the countdown is held, or an
    // earlier step of overlapping taps spent the last energy.
    if (making.GetWaitTime(_shopId) <= engine::TimeSpan::Zero() || making.IsMakingProgressPaused() ||
        Save::PlayerEnergy().Get().IntValue() <= 0) {
        return;
    }
    const int seconds = TownSaveUtility::GetTapSkipTime();
    const bool critical = Common::Random::Judge(CriticalRate, Common::Random::Category::Common);
    // A base of 10 s becomes 30 s on a critical step, which costs the same single energy.
    const int skip = critical ? CriticalMultiplier * seconds : seconds;
    MessageSystem::Publish(MakingTimeSkipMessage(worldPoint, skip, critical));
    Save::PlayerEnergy().Subtract(Common::Energy(1));
    // Progress comes after the energy is paid, since reaching zero here can lead through
    // OnTimeChanged into Completion.
    making.ProgressMaking(_shopId, engine::TimeSpan::FromSeconds(skip));
    PlaySe(Se::Powa, 1);
}

// Level 0 gives the low vibration used for taps; any other value gives the middle one, used on
// completion.
void MakingWindow::Vibrate(int level) {
    Utility::PlatformUtility::PlatformUtility::Vibrate(level == 0 ? Utility::PlatformUtility::PlatformUtility::Vibration::Low : Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

// Holds the countdown while the tutorial plays, then starts the shop's working sound. An exception
// from the tutorial is noted rather than passed on, so that the resume below runs on either path.
engine::Task<> MakingWindow::OpenSequence(engine::Ref<MakingWindow> self) {
    const auto token = self->GetCancellationTokenOnDestroy();
    Save::ShopMaking().PauseMakingProgress();
    bool cancelled = false;
    try {
        co_await Common::TutorialPlayer::PlayIfNeeded(Common::TutorialPlayer::TutorialKind::Making, token);
    } catch (...) {
        cancelled = true;
    }
    // Also when the window went away during the tutorial: a held countdown would hold every shop.
    Save::ShopMaking().ResumeMakingProgress();
    if (cancelled || !Alive(self)) co_return;
    const int shop = self->_shopId;
    // The sound is picked by offset, so shop 3 plays Making1 + 2. Shops outside 1 to 4 have no
    // sound, and the check keeps the cast within those four values.
    if (shop < 1 || shop > 4) co_return;
    if (auto* audio = MarquetAudioManager::Instance()) {
        audio->StopSe();
        audio->PlaySe(static_cast<Se>(static_cast<int>(Se::Making1) + shop - 1), 0.8f, 1);
    }
}

// Delivers the products and plays the result. _completing is set before the first wait, so further
// time changes, taps and cancel requests are turned away from then on.
engine::Task<> MakingWindow::Completion(engine::Ref<MakingWindow> self) {
    if (self->_completing) co_return;
    self->_completing = true;
    // Drops the close, background, cancel, tap and time subscriptions together, which leaves the
    // OK button as the way out of the result.
    self->_disposables.Clear();
    self->_closeButton->gameObject()->SetActive(false);
    self->_cancelButton->gameObject()->SetActive(false);
    self->_tapScreen->SetRaycastTarget(false);
    const auto token = self->GetCancellationTokenOnDestroy();

    co_await engine::Delay(CompletionDelay, token);
    if (!Alive(self)) co_return;
    // The products are booked before the result is shown, because the announced amount comes from
    // this call.
    const auto [item, amount] = TownSaveUtility::OnCompleteMaking(self->_shopId);
    (void)item;
    MessageSystem::Publish(MakingCompleteMessage(*self->_recipeData, amount));

    PlaySe(Se::MakingSuccess, 1);
    if (Save::Config().GetVibration()) Vibrate(1);
    self->_makingNode->SetActive(false);
    self->_resultNode->SetActive(true);
    self->_itemNameLabel->gameObject()->SetActive(true);
    // Both start at zero in the same frame they become visible, so neither flashes at full size.
    // The two growth tweens last 0.5 s each, which is why waiting for one is enough.
    self->_resultNode->transform()->SetLocalScale({0, 0, 0});
    self->_itemNameLabel->transform()->SetLocalScale({0, 0, 0});
    auto grow = engine::DOScale(self->_resultNode->transform(), 1, 0.5f).SetEase(engine::Ease::OutBack).SetLink(self->gameObject());
    engine::DOScale(self->_itemNameLabel->transform(), 1, 0.5f).SetEase(engine::Ease::OutBack).SetLink(self->gameObject());
    co_await engine::AwaitTween(grow, token);
    co_await engine::Delay(0.1, token);
    if (!Alive(self)) co_return;
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
        MasterData::Types::AchievementCategory::MakingCount).Forget();

    auto* ok = self->_okButton.get();
    ok->gameObject()->SetActive(true);
    ok->transform()->SetLocalScale({0, 0, 0});
    co_await engine::AwaitTween(engine::DOScale(ok->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack).SetLink(self->gameObject()), token);
    // The OK click is awaited here instead of being subscribed in Open. The save and the closing
    // follow only after it.
    co_await engine::FirstAsync(self->_okButton->OnClickAsObservable(), token);
    if (!Alive(self)) co_return;
    PlaySe(Se::Ok, 0.4f);
    Main::SaveUtility::SaveIfNeeded(true);
    self->Close();
}

// Asks before giving up the job, with the countdown held so that it cannot run out under the
// dialog. _cancelling blocks a second dialog from another click, and is released once an answer
// has arrived so the player can try again after declining.
engine::Task<> MakingWindow::CancelSequence(engine::Ref<MakingWindow> self) {
    if (self->_cancelling || self->_completing) co_return;
    self->_cancelling = true;
    const auto token = self->GetCancellationTokenOnDestroy();
    Save::ShopMaking().PauseMakingProgress();
    // Starts as the harmless answer; only an explicit Action gives up the job.
    auto result = UI::CanvasMessageWindow::Result::Cancel;
    bool cancelled = false;
    try {
        result = co_await UI::CanvasMessageWindow::Open(StringExtensions::Localized("MakingWindow/CancelMessage"),
                                                        StringExtensions::Localized("MakingWindow/CancelAction"),
                                                        StringExtensions::Localized("MakingWindow/CancelCancel"),
                                                        self->transform(), token);
    } catch (...) {
        cancelled = true;
    }
    // Also when the window went away with the dialog open.
    Save::ShopMaking().ResumeMakingProgress();
    if (cancelled || !Alive(self)) co_return;
    self->_cancelling = false;
    if (result == UI::CanvasMessageWindow::Result::Action) {
        // The save is changed before the message goes out, so listeners find the job already
        // cancelled.
        TownSaveUtility::OnCancelMaking(self->_shopId);
        MessageSystem::Publish(MakingCancelMessage(self->_shopId));
        PlaySe(Se::Ok, 0.4f);
        self->Close();
    } else {
        PlaySe(Se::Cancel, 0.4f);
    }
}

} // namespace Korvane::Scripts::Scenes::Store
