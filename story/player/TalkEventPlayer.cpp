/*
 * Runs a talk event as a coroutine: the PlayAsync overloads all lead to PlayRoutine, which resets
 * the play's data, runs the controls batch by batch, closes the stage and returns the collected
 * flags. The state goes from Ready to Playing to Finishing and back, and a request in any state
 * but Ready is refused. A failure or cancellation during the play leads to Recover and is then
 * rethrown. The coroutines hold a Ref to the player, as it can be destroyed while they are
 * suspended, and the play serial keeps leftovers of one play from touching the next.
 */
#include "story/player/TalkEventPlayer.h"

#include <exception>

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/FadeScreen.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "story/player/TalkEventControlConverter.h"
#include "story/script/TalkEventScript.h"

namespace Korvane::Marquet {

using Vellicor::TalkEvent;
using Vellicor::TalkEventScript;

// Only the references to the stage parts are copied. Controls, flags, log, state and cancellation
// start fresh, so a copy is Ready even when its source is playing.
TalkEventPlayer::TalkEventPlayer(const TalkEventPlayer& other)
    : CustomMonoBehaviour(other), _fadeScreen(other._fadeScreen), _fadeImage(other._fadeImage),
      _backScreen(other._backScreen), _bgNode(other._bgNode), _talkWindow(other._talkWindow),
      _controlButtonsNode(other._controlButtonsNode), _skipButton(other._skipButton), _logButton(other._logButton), _skipLabel(other._skipLabel),
      _standingPictureManager(other._standingPictureManager), _screenShaker(other._screenShaker) {}

void TalkEventPlayer::SetParts(const Parts& parts) {
    _fadeScreen = parts.fadeScreen;
    _fadeImage = parts.fadeImage;
    _backScreen = parts.backScreen;
    _bgNode = parts.bgNode;
    _talkWindow = parts.talkWindow;
    _controlButtonsNode = parts.controlButtonsNode;
    _skipButton = parts.skipButton;
    _logButton = parts.logButton;
    _skipLabel = parts.skipLabel;
    _standingPictureManager = parts.standingPictureManager;
    _screenShaker = parts.screenShaker;
}

void TalkEventPlayer::Awake() {
    if (Vellicor::TalkWindow* window = _talkWindow.get()) window->Deactivate();
    if (Scripts::UI::CustomButton* skip = _skipButton.get()) {
        // AddTo ties the subscription to the player, which the lambda holds as a bare pointer.
        skip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnSkipButton(); }).AddTo(this);
    }
    if (Scripts::UI::CustomButton* log = _logButton.get()) {
        log->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                if (CanUseControlButtons()) OpenLogWindow();
            })
            .AddTo(this);
    }
}

// Ends the waits that hang on the play token when the player goes in the middle of a play.
void TalkEventPlayer::OnDestroy() { _playCancel.Cancel(); }

std::shared_ptr<const TalkEvent> TalkEventPlayer::LoadTalkEvent(std::string_view eventId) {
    try {
        auto script = TalkEventScript::LoadFromResources(eventId);
        // Thrown so that a missing script takes the same path as one that fails to convert.
        if (!script) throw std::runtime_error("no talk event \"" + std::string(eventId) + "\"");
        Vellicor::TalkEventControlConverter converter;
        return std::make_shared<const TalkEvent>(converter.Convert(*script));
    } catch (const std::exception&) {
        // The caller goes on as after an event that showed nothing.
        engine::ReportError(std::current_exception(), "TalkEventPlayer.LoadTalkEvent");
        return std::make_shared<const TalkEvent>(TalkEvent::ControlList{});
    }
}

engine::Task<TalkEventPlayer::FlagSet> TalkEventPlayer::PlayAsync(std::string eventId, engine::CancellationToken token) {
    return PlayAsync(std::move(eventId), FlagSet{}, std::move(token));
}

engine::Task<TalkEventPlayer::FlagSet> TalkEventPlayer::PlayAsync(std::string eventId, FlagSet presetFlags,
                                                                  engine::CancellationToken token) {
    // Loaded before the busy test, as a refused request still reads its script.
    auto talkEvent = LoadTalkEvent(eventId);
    return PlayAsync(std::move(talkEvent), std::move(presetFlags), std::move(token));
}

engine::Task<TalkEventPlayer::FlagSet> TalkEventPlayer::PlayAsync(std::shared_ptr<const TalkEvent> talkEvent,
                                                                  engine::CancellationToken token) {
    return PlayAsync(std::move(talkEvent), FlagSet{}, std::move(token));
}

engine::Task<TalkEventPlayer::FlagSet> TalkEventPlayer::PlayAsync(std::shared_ptr<const TalkEvent> talkEvent,
                                                                  FlagSet presetFlags, engine::CancellationToken token) {
    // The routine is static and takes a Ref by value, so its frame can tell that the player is
    // gone instead of using a dangling this.
    return PlayRoutine(engine::Ref<TalkEventPlayer>(this), std::move(talkEvent), std::move(presetFlags), std::move(token));
}

// Clears what the last play left behind. The preset flags replace the old ones, then "male" or
// "female" is added from the save, so conditions can test it and the caller finds it in the
// returned set.
void TalkEventPlayer::Reset(const TalkEvent& talkEvent, const FlagSet& presetFlags) {
    ClearLog();
    _controls = talkEvent.Controls();
    _nextControl = 0;
    _flags = presetFlags;
    const bool male = Scripts::SaveData::Save::Player().GetLooksType() == Scripts::Scenes::Common::PlayerLooksType::Male;
    _flags.insert(male ? "male" : "female");
    ClearPooledSelectionItems();
    ClearPooledCorrectWords();
    if (engine::Image* bg = _bgNode.get()) bg->gameObject()->SetActive(false);
    if (engine::CanvasGroup* cover = _fadeScreen.get()) cover->SetAlpha(0);
    // Left set, this would end the new play after its first batch.
    _isToSkip = false;
}

engine::Task<TalkEventPlayer::FlagSet> TalkEventPlayer::PlayRoutine(engine::Ref<TalkEventPlayer> self,
                                                                    std::shared_ptr<const TalkEvent> talkEvent,
                                                                    FlagSet presetFlags, engine::CancellationToken token) {
    // The state is tested before the token, so a busy player answers with an empty set even when
    // the token is already cancelled.
    if (!self || self->_state != State::Ready) co_return FlagSet{};
    token.ThrowIfCancellationRequested();
    // A source stays cancelled once used, and the last play cancelled its own at the end, so each
    // play needs a new one.
    self->_playCancel = engine::CancellationTokenSource();
    const int serial = ++self->_playSerial;
    auto registration = token.Register([self, serial] {
        // The caller's token may fire late; the serial keeps it from cancelling a later play.
        if (self && self->_playSerial == serial) self->_playCancel.Cancel();
    });
    const engine::CancellationToken playToken = self->PlayToken();
    self->Activate();
    self->Reset(*talkEvent, presetFlags);
    // In the language of this play.
    if (engine::Label* label = self->_skipLabel.get()) label->SetText(StringExtensions::Localized("TalkEvent/Skip"));
    if (talkEvent->EventSettings().ControlButtonsEnabled) self->ShowingControlButtons();
    else self->HidingControlButtons();
    self->_state = State::Playing;
    std::exception_ptr failure;
    try {
        if (engine::CanvasGroup* back = self->_backScreen.get()) {
            // The last play's closing fade is started without being awaited and may still be
            // running; it would pull against this one.
            engine::Tweens::Kill(back);
            if (talkEvent->EventSettings().BackScreenEnabled) {
                auto fade = engine::DOFade(back, 1, BackScreenFadeIn).SetTarget(back).SetLink(self->gameObject());
                co_await engine::AwaitTween(fade, playToken, engine::TweenCancelBehaviour::Complete);
            } else {
                back->SetAlpha(0);
            }
        }
        co_await RunControls(self);
        if (!self) throw engine::OperationCanceledException();
        // From here on CanUseControlButtons is false, so neither button acts while the stage
        // closes.
        self->_state = State::Finishing;
        co_await Finish(self, *talkEvent, playToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Recover clears the whole stage, so it runs only while this play is still the latest one.
        if (self && self->_playSerial == serial) self->Recover();
        std::rethrow_exception(failure);
    }
    if (!self) throw engine::OperationCanceledException();
    // Copied while the play still owns the set; the next play's Reset overwrites it.
    FlagSet flags = self->_flags;
    // Ends a skip dialog still open and any straggling wait of this play.
    self->_playCancel.Cancel();
    self->Deactivate();
    // Set last, so that requests are refused until the stage is put away.
    self->_state = State::Ready;
    co_return flags;
}

engine::Task<> TalkEventPlayer::RunControls(engine::Ref<TalkEventPlayer> self) {
    while (self && self->_nextControl < self->_controls.size()) {
        self->PlayToken().ThrowIfCancellationRequested();
        // The batch: the next control and every concurrent one right behind it.
        std::vector<std::shared_ptr<const Vellicor::TalkEventControls::TalkEventControl>> batch;
        // The first control is taken whatever its mark. With A, B concurrent and C not, A and B
        // run together and C starts when both have ended.
        batch.push_back(self->_controls[self->_nextControl++]);
        while (self->_nextControl < self->_controls.size() && self->_controls[self->_nextControl]->IsConcurrent()) {
            batch.push_back(self->_controls[self->_nextControl++]);
        }
        std::vector<engine::Task<>> running;
        for (const auto& control : batch) {
            if (!self) break;
            // Tested as the batch starts, so flags set by earlier batches count. A control that
            // fails the test is left out alone; the concurrent ones behind it still run.
            if (!TalkEventScript::IsConditionMet(control->RequiredFlag(), self->_flags)) continue;
            running.push_back(control->Do(*self));
        }
        // The batch stays alive in this frame until every control has ended.
        if (!running.empty()) co_await engine::WhenAll(std::move(running));
        if (!self) throw engine::OperationCanceledException();
        // A skip takes effect between batches: the running one ends first, then the index jumps to
        // the end and the loop stops.
        if (self->_isToSkip) self->_nextControl = self->_controls.size();
    }
    if (!self) throw engine::OperationCanceledException();
}

engine::Task<> TalkEventPlayer::Finish(engine::Ref<TalkEventPlayer> self, const TalkEvent& talkEvent,
                                       engine::CancellationToken token) {
    self->HidingControlButtons();
    if (talkEvent.EventSettings().BackScreenEnabled) {
        if (engine::CanvasGroup* back = self->_backScreen.get()) {
            engine::Tweens::Kill(back);
            // Not awaited: the back screen fades while the rest closes, and the link ties the
            // tween to the player's object.
            engine::DOFade(back, 0, BackScreenFadeOut).SetTarget(back).SetLink(self->gameObject());
        }
    }
    std::vector<engine::Task<>> closing;
    if (Vellicor::TalkWindow* window = self->TalkWindow(); window && window->IsOpened()) {
        // The wait is set up before Close is called, so a signal sent during Close is not missed.
        closing.push_back(engine::detail::AsVoid(engine::FirstAsync(window->OnClose(), token)));
        window->Close();
    }
    if (auto* pictures = self->StandingPictureManager()) closing.push_back(pictures->HideAllAsync(true));
    engine::Image* bg = self->_bgNode.get();
    // The screen fade and the music stop belong to a visible background; an event that showed none
    // closes without them.
    if (bg && bg->gameObject()->activeSelf()) {
        if (talkEvent.EventSettings().StopBgmWhenFinish) {
            if (auto* audio = Scripts::Scenes::Common::Audio::MarquetAudioManager::Instance()) audio->StopBgm(1);
        }
        using Scripts::Scenes::Main::FadeScreen;
        // Read once, so that the fade in and the fade out are either both run or both left out.
        const bool fade = FadeScreen::Instance() != nullptr;
        if (fade) co_await FadeScreen::FadeIn(FinishFade, token);
        if (!self) throw engine::OperationCanceledException();
        // Fetched again, as the image may have been destroyed during the fade.
        if (engine::Image* still = self->_bgNode.get()) still->gameObject()->SetActive(false);
        if (fade) co_await FadeScreen::FadeOut(FinishFade, token);
    }
    // Window and pictures began closing before the screen fade, so they run alongside it and only
    // what is left is awaited here.
    co_await engine::WhenAll(std::move(closing));
}

// Runs without suspending, so the stage is cleared before PlayRoutine rethrows the failure.
void TalkEventPlayer::Recover() {
    _state = State::Ready;
    _playCancel.Cancel();
    _skipDialogOpen = false;
    if (engine::GameObject* window = _modalWindow.get()) engine::Destroy(window);
    _modalWindow = nullptr;
    if (engine::GameObject* dialog = _skipDialog.get()) engine::Destroy(dialog);
    _skipDialog = nullptr;
    if (Vellicor::TalkWindow* window = _talkWindow.get()) {
        window->Close();
        window->Deactivate();
    }
    // Nothing here can await the task, so it is left to finish by itself.
    if (auto* pictures = _standingPictureManager.get()) pictures->HideAllAsync(false).Forget();
    if (engine::Image* bg = _bgNode.get()) bg->gameObject()->SetActive(false);
    HidingControlButtons();
    Deactivate();
}

void TalkEventPlayer::ShowingControlButtons() {
    if (engine::GameObject* node = _controlButtonsNode.get()) node->SetActive(true);
}

void TalkEventPlayer::HidingControlButtons() {
    if (engine::GameObject* node = _controlButtonsNode.get()) node->SetActive(false);
}

// The window must be open and waiting for a tap, so presses during a fade, a wait control or a
// closed window do nothing.
bool TalkEventPlayer::CanUseControlButtons() const {
    const Vellicor::TalkWindow* window = _talkWindow.get();
    return _state == State::Playing && !_isToSkip && window && window->IsOpened() && window->IsWaitToClick();
}

void TalkEventPlayer::OnSkipButton() {
    // The flag keeps a second press from opening another dialog over the first.
    if (_skipDialogOpen || !CanUseControlButtons()) return;
    _skipDialogOpen = true;
    SkipDialog(engine::Ref<TalkEventPlayer>(this), _playSerial).Forget();
}

engine::Task<> TalkEventPlayer::SkipDialog(engine::Ref<TalkEventPlayer> self, int playSerial) {
    using Dialog = Scripts::UI::CanvasMessageWindow;
    Dialog* dialog = Dialog::Create(self->transform());
    self->_skipDialog = dialog->gameObject();
    dialog->EnableAction(StringExtensions::Localized("EventSkip/Action"), Scripts::Scenes::Common::SystemText::Cancel());
    // Cancel is the starting value, so a dialog that ends without an answer skips nothing.
    Dialog::Result result = Dialog::Result::Cancel;
    bool ended = false;
    try {
        result = co_await dialog->Open(StringExtensions::Localized("EventSkip/Message"), self->PlayToken());
        ended = true;
    } catch (const engine::OperationCanceledException&) {
        // Ended by the play: it skips nothing.
    }
    if (!self) co_return;
    // By now a later play may have a dialog of its own, whose fields must stay as they are.
    if (self->_playSerial == playSerial) {
        self->_skipDialogOpen = false;
        self->_skipDialog = nullptr;
    }
    if (!ended || result == Dialog::Result::Cancel) co_return;
    // The play can end or move to Finishing while the dialog is open; a late answer is then
    // dropped.
    if (self->_playSerial != playSerial || self->_state != State::Playing || self->_isToSkip) co_return;
    // Set before the signal: a control that ends on OnSkip may resume RunControls at once, which
    // must already see the skip.
    self->_isToSkip = true;
    self->AddFlag("skipped");
    self->_onSkip.OnNext({});
}

} // namespace Korvane::Marquet
