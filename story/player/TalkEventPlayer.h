#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/effects/TransformShaker.h"
#include "foundation/ui/CustomButton.h"
#include "story/player/TalkEvent.h"
#include "story/player/TalkEventLog.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TalkStandingPictureManager.h"
#include "story/stage/TalkWindow.h"

namespace Korvane::Marquet {

// Plays one talk event at a time on its stage: message window, standing pictures, background,
// its own fade cover, the back screen, the screen shake and the skip button. Runs the controls in
// batches, tests each control's condition just before it runs and answers with the flags set.
class TalkEventPlayer : public CustomMonoBehaviour {
public:
    using FlagSet = std::unordered_set<std::string>;
    enum class State : int { Ready = 0, Playing = 1, Finishing = 2 };

    struct SelectionItem {
        std::string Title;
        std::string FlagName;
        Scripts::Scenes::Common::Event::SelectionScreen::ButtonKind ButtonKind{};
    };

    static constexpr float BackScreenFadeIn = 0.1f;
    static constexpr float BackScreenFadeOut = 0.05f;
    static constexpr float FinishFade = 1;

    TalkEventPlayer() = default;
    TalkEventPlayer(const TalkEventPlayer& other);

    // A missing or unconvertible script is reported once and plays as an empty event.
    static std::shared_ptr<const Vellicor::TalkEvent> LoadTalkEvent(std::string_view eventId);

    // The state's refusal: not Ready gives an empty set at once. The flags come back by value.
    engine::Task<FlagSet> PlayAsync(std::string eventId, engine::CancellationToken token);
    engine::Task<FlagSet> PlayAsync(std::string eventId, FlagSet presetFlags, engine::CancellationToken token);
    engine::Task<FlagSet> PlayAsync(std::shared_ptr<const Vellicor::TalkEvent> talkEvent, engine::CancellationToken token);
    engine::Task<FlagSet> PlayAsync(std::shared_ptr<const Vellicor::TalkEvent> talkEvent, FlagSet presetFlags,
                                    engine::CancellationToken token);

    State state() const { return _state; }
    const FlagSet& Flags() const { return _flags; }

    // For the controls.
    void AddFlag(const std::string& flag) {
        if (!flag.empty()) _flags.insert(flag);
    }
    void AddSelectionItem(SelectionItem item) { _pooledSelectionItems.push_back(std::move(item)); }
    std::vector<SelectionItem> GetPooledSelectionItems() const { return _pooledSelectionItems; }
    void ClearPooledSelectionItems() { _pooledSelectionItems.clear(); }
    void AddInputWindowWord(std::string correctWord, std::string flag) {
        _pooledInputWindowWords.emplace_back(std::move(correctWord), std::move(flag));
    }
    std::vector<std::pair<std::string, std::string>> GetPooledCorrectWords() const { return _pooledInputWindowWords; }
    void ClearPooledCorrectWords() { _pooledInputWindowWords.clear(); }
    Vellicor::TalkWindow* TalkWindow() const { return _talkWindow.get(); }
    Vellicor::TalkStandingPictureManager* StandingPictureManager() const { return _standingPictureManager.get(); }
    engine::CanvasGroup* FadeScreen() const { return _fadeScreen.get(); }
    engine::Image* FadeImage() const { return _fadeImage.get(); }
    engine::Image* BgNode() const { return _bgNode.get(); }
    Vellicor::TransformShaker* ScreenShaker() const { return _screenShaker.get(); }
    engine::Observable<engine::Unit> OnSkip() const { return _onSkip.AsObservable(); }
    // Cancelled when the play ends or its caller's token fires, and when the player goes.
    engine::CancellationToken PlayToken() const { return _playCancel.Token(); }
    Vellicor::TalkEventLog& MessageLog() { return _messageLog; }
    // A selection or input window made for the play; destroyed when the play fails.
    void SetModalWindow(engine::GameObject* window) { _modalWindow = window; }

    void ShowingControlButtons();
    void HidingControlButtons();
    void ClearLog() { _messageLog.Clear(); }
    void AddLogUnit(Vellicor::TalkEventLog::Unit unit) { _messageLog.Add(std::move(unit)); }
    void OpenLogWindow() {}

    // Skip press, as the skip button sends it.
    void OnSkipButton();
    bool IsSkipDialogOpen() const { return _skipDialogOpen; }

    struct Parts {
        engine::CanvasGroup* fadeScreen = nullptr;
        engine::Image* fadeImage = nullptr;
        engine::CanvasGroup* backScreen = nullptr;
        engine::Image* bgNode = nullptr;
        Vellicor::TalkWindow* talkWindow = nullptr;
        engine::GameObject* controlButtonsNode = nullptr;
        Scripts::UI::CustomButton* skipButton = nullptr;
        Scripts::UI::CustomButton* logButton = nullptr;
        engine::Label* skipLabel = nullptr;
        Vellicor::TalkStandingPictureManager* standingPictureManager = nullptr;
        Vellicor::TransformShaker* screenShaker = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<FlagSet> PlayRoutine(engine::Ref<TalkEventPlayer> self,
                                             std::shared_ptr<const Vellicor::TalkEvent> talkEvent, FlagSet presetFlags,
                                             engine::CancellationToken token);
    static engine::Task<> RunControls(engine::Ref<TalkEventPlayer> self);
    static engine::Task<> Finish(engine::Ref<TalkEventPlayer> self, const Vellicor::TalkEvent& talkEvent,
                                 engine::CancellationToken token);
    static engine::Task<> SkipDialog(engine::Ref<TalkEventPlayer> self, int playSerial);
    void Reset(const Vellicor::TalkEvent& talkEvent, const FlagSet& presetFlags);
    // A failed or cancelled play: back to Ready with the stage cleared.
    void Recover();
    bool CanUseControlButtons() const;

    engine::Ref<engine::CanvasGroup> _fadeScreen;
    engine::Ref<engine::Image> _fadeImage;
    engine::Ref<engine::CanvasGroup> _backScreen;
    engine::Ref<engine::Image> _bgNode;
    engine::Ref<Vellicor::TalkWindow> _talkWindow;
    engine::Ref<engine::GameObject> _controlButtonsNode;
    engine::Ref<Scripts::UI::CustomButton> _skipButton;
    engine::Ref<Scripts::UI::CustomButton> _logButton;
    engine::Ref<engine::Label> _skipLabel;
    engine::Ref<Vellicor::TalkStandingPictureManager> _standingPictureManager;
    engine::Ref<Vellicor::TransformShaker> _screenShaker;

    std::vector<std::shared_ptr<const Vellicor::TalkEventControls::TalkEventControl>> _controls;
    std::size_t _nextControl = 0;
    FlagSet _flags;
    std::vector<SelectionItem> _pooledSelectionItems;
    std::vector<std::pair<std::string, std::string>> _pooledInputWindowWords;
    Vellicor::TalkEventLog _messageLog;
    State _state = State::Ready;
    bool _isToSkip = false;
    bool _skipDialogOpen = false;
    int _playSerial = 0;
    engine::Subject<engine::Unit> _onSkip;
    engine::CancellationTokenSource _playCancel;
    engine::Ref<engine::GameObject> _modalWindow;
    engine::Ref<engine::GameObject> _skipDialog;
};

} // namespace Korvane::Marquet
