/*
 * Builds the New Game+ window and runs the restart it offers. A click on the button starts
 * ProcessNewGamePlus, which asks for confirmation in a message window and, on a yes, resets the
 * save, closes this window and loads the store scene. The work sits in static coroutines that hold
 * the window through a Ref, since it can go away while the question is open. The order after the
 * confirmation matters: the play count is read before the save is restarted, and the fade colour
 * is set before the load.
 */
#include "menu/newgameplus/NewGamePlusWindow.h"

#include <memory>

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/FadeScreen.h"
#include "foundation/SceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "menu/windows/MenuSound.h"
#include "menu/windows/MenuWindowLayout.h"
#include "services/analytics/FirebaseAnalyticsReporter.h"
#include "store/StoreSceneManager.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using Common::Audio::Se;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{640, 620};

// Tests the Ref first, so the calls on the window and its object are made only when there is one.
bool Alive(const engine::Ref<NewGamePlusWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

std::unique_ptr<GameObject> BuildNewGamePlusWindow() {
    auto shell = MenuWindowLayout::Build("NewGamePlusWindow", PanelSize, "NewGamePlusWindow/Title");
    auto* window = shell.root->AddComponent<NewGamePlusWindow>();
    window->SetCloseButton(shell.closeButton);
    ShellLayout::Term(ShellLayout::Node(shell.panel, "Lead", {0, 110}, {540, 150}), "NewGamePlusWindow/Lead", 26);
    ShellLayout::Term(ShellLayout::Node(shell.panel, "PlayCountCaption", {-90, -20}, {320, 60}),
                      "NewGamePlusWindow/PlayCount", 30);
    // Empty in the template; Awake writes the number into each window.
    engine::Label* count = ShellLayout::Text(ShellLayout::Node(shell.panel, "PlayCountValue", {150, -20}, {160, 60}), "", 44);
    UI::CustomButton* newGame = ShellLayout::Button(shell.panel, "NewGameButton", {0, -170}, {360, 110},
                                                    "ui_button_primary", "NewGamePlusWindow/NewGame", 34);
    window->SetParts(newGame, count);
    return std::move(shell.root);
}

} // namespace

void NewGamePlusWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildNewGamePlusWindow);
}

NewGamePlusWindow* NewGamePlusWindow::Create(engine::Transform* parent) {
    return CreateFrom<NewGamePlusWindow>(AssetPath, parent);
}

void NewGamePlusWindow::SetParts(UI::CustomButton* newGameButton, engine::Label* playCountValueLabel) {
    _newGameButton = newGameButton;
    _playCountValueLabel = playCountValueLabel;
}

void NewGamePlusWindow::Awake() {
    MenuWindow::Awake();
    // Read once, when the window wakes; nothing here refreshes it afterwards.
    _playCountValueLabel->SetText(std::to_string(SaveData::Save::Log().GetGameplayCount()));
    // The handler captures a bare this, so AddTo ties the subscription to the window and ends it
    // along with it.
    _newGameButton->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            PlayMenuSe(Se::Ok, 0.7f);
            // The click handler can't await, so the task is let go with Forget; the token ends the
            // wait when the window is destroyed.
            ProcessNewGamePlus(GetCancellationTokenOnDestroy()).Forget();
        })
        .AddTo(this);
}

void NewGamePlusWindow::OnCloseRequested() {
    PlayMenuSe(Se::Cancel, 0.4f);
    Close();
}

// Passing this turns it into a Ref, which the coroutine keeps instead of relying on a member
// function's this.
engine::Task<bool> NewGamePlusWindow::Confirm(engine::CancellationToken token) { return ConfirmRoutine(this, token); }

engine::Task<> NewGamePlusWindow::ProcessNewGamePlus(engine::CancellationToken token) {
    return ProcessRoutine(this, token);
}

engine::Task<bool> NewGamePlusWindow::ConfirmRoutine(engine::Ref<NewGamePlusWindow> self, engine::CancellationToken token) {
    using Result = UI::MessageWindow::Result;
    // Opened under the window's parent, which makes the message a sibling of this window and not a
    // part of it.
    const Result result = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("NewGamePlusWindow/StartNewGameMessage"),
        StringExtensions::Localized("NewGamePlusWindow/StartNewGameAction"), Common::SystemText::Cancel(),
        self->transform()->parent(), token);
    // Only Cancel counts as a no; any other result goes on to the restart.
    if (result == Result::Cancel) {
        PlayMenuSe(Se::Cancel, 0.4f);
        co_return false;
    }
    PlayMenuSe(Se::KiraKira, 1);
    co_return true;
}

engine::Task<> NewGamePlusWindow::ProcessRoutine(engine::Ref<NewGamePlusWindow> self, engine::CancellationToken token) {
    const bool confirmed = co_await ConfirmRoutine(self, token);
    // The window may have closed while the question was open, and then nothing is restarted even
    // after a yes. No co_await follows, so one test is enough for the rest.
    if (!confirmed || !Alive(self)) co_return;
    // Has to stay ahead of OnRestartGame, so that the count is the one from before the restart.
    // Counts of 0 and 1 send the event, 2 and above don't.
    if (SaveData::Save::Log().GetGameplayCount() <= 1) Marquet::Analytics::FirebaseAnalyticsReporter::ReportCustom("game_restart_first_time");
    Main::SaveUtility::OnRestartGame();
    self->Close();
    // Opaque white, set before Load so that the colour is in place when the scene change begins.
    Main::FadeScreen::SetColor(1, 1, 1, 1);
    Main::SceneLoader::Load(Main::SceneLoader::SceneName::StoreScene, Store::StoreSceneManager::InitializeParameter{true},
                            0.5f);
}

} // namespace Korvane::Scripts::Scenes::Menu
