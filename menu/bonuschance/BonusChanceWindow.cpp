/*
 * Shows a reward offer and turns the player's tap into a bool result. The play button and the
 * close request each feed a subject, and OpenRoutine waits on both through one completion source,
 * so the first answer decides. It announces the opening, fills in the texts, waits for the window
 * to open, and only then listens. After an answer it closes the window, announces that and returns
 * the answer. The routine holds the window through a Ref, because the window can be destroyed
 * during either wait.
 */
#include "menu/bonuschance/BonusChanceWindow.h"

#include <memory>

#include "data/master/types/RewardBonusCategoryExtension.h"
#include "data/rules/FeverPoint.h"
#include "data/rules/Rate.h"
#include "engine/core/Format.h"
#include "engine/core/Templates.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/task/TaskCompletionSource.h"
#include "foundation/MessageSystem.h"
#include "foundation/ShellLayout.h"
#include "foundation/StringExtensions.h"
#include "menu/bonuschance/BonusChanceWindowCloseMessage.h"
#include "menu/bonuschance/BonusChanceWindowOpenMessage.h"
#include "menu/windows/MenuWindowLayout.h"
#include "services/reward/RewardEnergy.h"
#include "services/reward/RewardFeverPoint.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{600, 640};

std::unique_ptr<GameObject> BuildBonusChanceWindow() {
    // Passes its own sorting order, unlike the achievement window, which uses the layout's
    // default.
    auto shell = MenuWindowLayout::Build("BonusChanceWindow", PanelSize, "BonusChanceWindow/Title",
                                         MenuWindowLayout::OverWindowSortingOrder);
    auto* window = shell.root->AddComponent<BonusChanceWindow>();
    window->SetCloseButton(shell.closeButton);
    engine::Transform* p = shell.panel;
    engine::RectTransform* badge = ShellLayout::Node(p, "Badge", {0, 135}, {120, 120});
    ShellLayout::Picture(badge, "icon_badge_6")->SetRaycastTarget(false);
    engine::Label* bonus = ShellLayout::Text(ShellLayout::Node(p, "BonusText", {0, 10}, {520, 110}), "", 32);
    engine::RectTransform* skipNode = ShellLayout::Node(p, "SkipNode", {0, -100}, {540, 90});
    ShellLayout::Picture(skipNode, "menu_cell", true)->SetRaycastTarget(false);
    engine::Label* skip = ShellLayout::Text(ShellLayout::Node(skipNode->transform(), "SkipText", {0, 0}, {500, 80}), "", 22);
    UI::CustomButton* play = ShellLayout::Button(p, "PlayButton", {0, -220}, {340, 100}, "ui_button_primary",
                                                 "BonusChanceWindow/Play", 32);
    window->SetParts(play, bonus, skipNode->gameObject(), skip);
    // The explicit move is required, as a member of shell isn't moved by the return alone.
    return std::move(shell.root);
}

} // namespace

void BonusChanceWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildBonusChanceWindow);
}

BonusChanceWindow* BonusChanceWindow::Create(engine::Transform* parent) {
    return CreateFrom<BonusChanceWindow>(AssetPath, parent);
}

void BonusChanceWindow::SetParts(UI::CustomButton* playButton, engine::Label* bonusText, engine::GameObject* skipNode,
                                 engine::Label* skipText) {
    _playButton = playButton;
    _bonusText = bonusText;
    _skipNode = skipNode;
    _skipText = skipText;
}

void BonusChanceWindow::Awake() {
    MenuWindow::Awake();
    // Only forwards the tap to _onPlay. A subject keeps nothing for later subscribers, so a tap
    // before OpenRoutine listens has no effect.
    _playButton->OnClickAsObservable().Subscribe([this](engine::Unit) { _onPlay.OnNext(); }).AddTo(this);
}

void BonusChanceWindow::UpdateDisplay(Category rewardBonus) {
    // The text doubles as a format pattern: two categories fill in an amount below, and the others
    // show it unchanged.
    std::string text = MasterData::Types::RewardBonusCategoryExtension::GetText(rewardBonus);
    if (rewardBonus == Category::FeverGaugeUp) {
        // The share of a full gauge that the reward adds: a quarter of MaxValue gives 0.25.
        // Casting before dividing keeps the fraction.
        const float rate = static_cast<float>(Marquet::Reward::RewardFeverPoint::Calculate()) /
                           static_cast<float>(Common::FeverPoint::MaxValue);
        text = engine::Format(text, Common::Rate::FromValue(rate).Percent());
    } else if (rewardBonus == Category::Energy) {
        text = engine::Format(text, Marquet::Reward::RewardEnergy::Calculate().IntValue());
    }
    _bonusText->SetText(text);
    _skipNode->SetActive(true);
    _skipText->SetText(StringExtensions::Localized("BonusChanceWindow/BadgeSkip"));
}

engine::Task<bool> BonusChanceWindow::Open(Category rewardBonus, engine::CancellationToken token) {
    // Passes this on as a Ref, which the coroutine keeps in its frame and can test after each
    // wait; a raw pointer couldn't tell that the window is gone.
    return OpenRoutine(this, rewardBonus, std::move(token));
}

engine::Task<bool> BonusChanceWindow::OpenRoutine(engine::Ref<BonusChanceWindow> self, Category rewardBonus,
                                                  engine::CancellationToken token) {
    // Sent before the opening is awaited, so listeners hear of the offer before the window has
    // fully opened.
    Main::MessageSystem::Publish(Common::Ads::BonusChanceWindowOpenMessage{});
    self->UpdateDisplay(rewardBonus);
    // The subscriptions come after this wait, so taps made while the window is still opening don't
    // count as an answer.
    co_await self->_windowController->OpenAsync(token);
    // The window may have been destroyed during the wait. Leaving as cancelled avoids touching it
    // and gives the caller no false "declined".
    if (!self) throw engine::OperationCanceledException();
    // Whichever answer comes first; later taps meet no listener.
    engine::TaskCompletionSource<bool> answer;
    engine::CompositeDisposable listening;
    // The Try form matters, as play, close and cancellation compete for one source and those that
    // come after the first must be ignored.
    listening.Add(self->_onCancel.AsObservable().Subscribe([answer](engine::Unit) mutable { answer.TrySetResult(false); }));
    listening.Add(self->_onPlay.AsObservable().Subscribe([answer](engine::Unit) mutable { answer.TrySetResult(true); }));
    // Cancellation ends the same wait, but as an exception from the await below, so the caller can
    // tell it from a declined offer, which is false.
    engine::CancellationRegistration onCancel = token.Register([answer]() mutable { answer.TrySetCanceled(); });
    const bool accepted = co_await answer.Task();
    listening.Dispose();
    // The window may have gone while the answer was on its way; the message and the result are
    // still delivered then.
    if (self) self->Close();
    Main::MessageSystem::Publish(Common::Ads::BonusChanceWindowCloseMessage{});
    co_return accepted;
}

} // namespace Korvane::Scripts::Scenes::Menu
