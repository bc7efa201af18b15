/*
 * Runs start-up behind the splash and picks the first scene. When the enter transition ends,
 * ProcessAsync goes through analytics, login, the check for a transferred save and the notice of a
 * restored one, strictly one after another, then pads the time, plays the loaded effect and loads
 * the next scene. Settled keeps a failing service from stopping this chain. The coroutines are
 * static and hold the manager by Ref, so they test self after waits before they touch it.
 */
#include "foundation/splash/SplashSceneManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "foundation/platform/PlatformUtility.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/BackButton.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RichText.h"
#include "foundation/FadeScreen.h"
#include "foundation/SceneLoader.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "services/analytics/FirebaseAnalyticsReporter.h"
#include "services/server/MarquetServerSystem.h"
#include "services/support/SupportFormUtility.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Splash {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::SceneLoader;
using Marquet::Server::MarquetServerSystem;
using SaveData::Save;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

double MonotonicNow() { return engine::Engine::Current().clock().MonotonicSeconds(); }

// A step that fails must not hold the splash: its error is told and it counts as false (not
// logged in, not transferred). Only a cancellation of the splash itself ends start-up.
engine::Task<bool> Settled(engine::Task<bool> step, const char* what, engine::CancellationToken token) {
    std::exception_ptr failure;
    bool result = false;
    try {
        result = co_await std::move(step);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Looks at the token and not at the type of the error: once the splash is cancelled, any
        // failure is passed on and ends start-up; before that it is reported and swallowed.
        if (token.IsCancellationRequested()) std::rethrow_exception(failure);
        engine::ReportError(failure, what);
        co_return false;
    }
    co_return result;
}

// Gives the analytics start a bool result so that it fits Settled; true only says that it
// finished.
engine::Task<bool> Initialized() {
    co_await Marquet::Analytics::FirebaseAnalyticsReporter::InitializeAsync();
    co_return true;
}

} // namespace

void SplashSceneManager::SetParts(engine::Label* versionLabel, engine::Label* loadingLabel,
                                  engine::ParticleSystem* loadedParticle) {
    _versionLabel = versionLabel;
    _loadingLabel = loadingLabel;
    _loadedParticle = loadedParticle;
}

void SplashSceneManager::OnInitialize(const std::any&) {
    if (_versionLabel) _versionLabel->SetText("v" + engine::Engine::Current().Service<engine::DeviceInfo>().AppVersion());
    if (_loadingLabel) _loadingLabel->SetText(StringExtensions::Localized("Splash/Loading"));
}

void SplashSceneManager::OnEnter() {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlayBgm(Common::Audio::Bgm::Title, 1, 0.1f, true);
}

// Start-up begins here and not in OnEnter, so no message window opens during the transition. The
// token ends the waits when the manager is destroyed.
void SplashSceneManager::OnEnterTransitionFinished() { ProcessAsync(this, GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<> SplashSceneManager::ProcessAsync(engine::Ref<SplashSceneManager> self, engine::CancellationToken token) {
    // One pointer only in this runtime, so multi-touch is off already; back leaves the app.
    engine::BackButton::Current().SetLeavesApp(true);
    // Monotonic: a wall clock set back during the splash must not stretch it.
    const double start = MonotonicNow();

    co_await Settled(Initialized(), "FirebaseAnalyticsReporter.InitializeAsync", token);
    co_await Settled(MarquetServerSystem::Instance().Login(token), "MarquetServerSystem.Login", token);
    // Comes after the login step and returns only if the device may go on. On a locked device it
    // loops, so nothing below is reached and no scene is loaded.
    co_await CheckTransferredAsync(self, token);
    co_await NoticeRestoredAsync(self, token);

    // Fills up to MinimumSeconds, counting the time spent in the steps and message windows above.
    // Steps that took longer give a negative rest, which becomes 0 and skips the wait; the upper
    // bound keeps the pad at 1 s at most.
    const double pad = std::clamp(MinimumSeconds - (MonotonicNow() - start), 0.0, 1.0);
    if (pad > 0) co_await engine::Delay(pad, engine::TimeKind::Scaled, token);
    if (!self) co_return;
    self->OnLoaded();
    co_await engine::Delay(LoadedHoldSeconds, engine::TimeKind::Scaled, token);
    if (!self) co_return;

    Main::FadeScreen::SetColor(1, 1, 1, 1);
    if (Main::SaveUtility::IsFirstGame()) {
        SceneLoader::Load(SceneLoader::SceneName::PlayerSelectScene, {}, FirstGameFade);
    } else {
        // Rank 1 keeps its tutorials, rank 2 and above turns them off. This has to happen before
        // the store is loaded.
        if (Save::Store().GetRank().IntValue() > 1) Common::TutorialPlayer::DisableTutorials();
        SceneLoader::Load(SceneLoader::SceneName::StoreScene, {}, StoreFade);
    }
}

// Decides between going on and locking. A yes from the backend locks. Otherwise the flag in the
// save log counts: not set means go on; set with a usable backend means the flag is cleared and
// start-up goes on; set with an unusable backend means lock. The flag is needed because Settled
// turns a failed check into the same false as a real no.
engine::Task<> SplashSceneManager::CheckTransferredAsync(engine::Ref<SplashSceneManager> self,
                                                         engine::CancellationToken token) {
    MarquetServerSystem& server = MarquetServerSystem::Instance();
    const bool transferred =
        co_await Settled(server.CheckBackupTransferred(), "MarquetServerSystem.CheckBackupTransferred", token);
    if (!transferred) {
        if (!Save::Log().GetSaveDataTransferred()) co_return;
        if (!server.IsUnusable()) {
            Save::Log().SetSaveDataTransferred(false);
            co_return;
        }
        // Flag set and the backend out of reach: the device stays locked until it answers.
    }
    // Remembered so that a later start without the backend still finds the device locked.
    Save::Log().SetSaveDataTransferred(true);

    // No answer leaves this loop: the action opens the support form, cancel just closes the
    // window, and both lead back to the message after a pause. It ends only when the manager is
    // gone or the token cancels a wait.
    for (;;) {
        if (!self) co_return;
        const std::string passCode = std::get<0>(Save::Log().GetLastUploadedBackupData());
        const auto answer = co_await UI::MessageWindow::Open(
            StringExtensions::Localized("System/DataTransferComplete", engine::EscapeRichText(passCode)),
            StringExtensions::Localized("System/DataTransferCompleteContact"), Common::SystemText::Cancel(),
            self->transform(), token);
        if (answer == UI::MessageWindow::Result::Action) {
            PlaySe(Se::Ok, 0.7f);
            Marquet::Support::SupportFormUtility::OpenForm(Marquet::Support::SupportFormUtility::Type::Inquiry,
                                                           Save::Config().GetUserId());
        } else {
            PlaySe(Se::Cancel, 0.4f);
        }
        co_await engine::Delay(LockRepeatSeconds, engine::TimeKind::Scaled, token);
    }
}

// Holds start-up until the player has closed the notice, then a moment longer. Without a restored
// save it returns at once and adds no delay. It doesn't use self after the waits, so the test is
// left to the caller.
engine::Task<> SplashSceneManager::NoticeRestoredAsync(engine::Ref<SplashSceneManager> self,
                                                       engine::CancellationToken token) {
    if (!Save::IsRestored() || !self) co_return;
    co_await UI::MessageWindow::Open(StringExtensions::Localized("SplashScene/RestoredMessage"), self->transform(), token);
    co_await engine::Delay(RestoredHoldSeconds, engine::TimeKind::Scaled, token);
}

void SplashSceneManager::OnLoaded() {
    if (_loadingLabel) _loadingLabel->SetText(StringExtensions::Localized("Splash/LoadingComplete"));
    if (_loadedParticle) {
        _loadedParticle->Play();
        // One full turn in 1.5 s, the same time as the particle system's duration. FastBeyond360
        // is needed because -360 is the same orientation as 0, and the default mode would take the
        // shortest way and not turn at all.
        engine::DOLocalRotate(_loadedParticle->transform(), {0, 0, -360}, 1.5f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLink(gameObject());
    }
    PlaySe(Se::KiraKira, 1);
    // Sound plays for everyone, but vibration follows the player's own setting.
    if (Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

} // namespace Korvane::Scripts::Scenes::Splash
