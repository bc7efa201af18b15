/*
 * Shows a banner for each newly cleared achievement, one after another. Build makes the overlay
 * canvas and the notifier, and Awake records it as the current instance. NotifyIfNeededAsync
 * queues a category's achievements; the first caller runs the display loop, and callers that
 * arrive meanwhile only add to the queue. The _isNotifying flag keeps it to one loop. The work
 * runs in static coroutines that hold a Ref to the notifier, because it can be destroyed while
 * they wait.
 */
#include "menu/achievements/AchievementClearNotifier.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/SortingLayer.h"
#include "engine/task/CancellationToken.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Marquet {

namespace {

using Scripts::Scenes::Common::ShellLayout;

// Above the windows and dialogs, below the tutorial pointer and the fade.
constexpr int BannerSortingOrder = 300;
// Half of this height is the 60 in BannerY, so the two change together: the centre at 560 puts the
// banner's top at 620, 20 below the frame's edge at 640.
constexpr engine::Vector2 BannerSize{620, 120};
// The banner's shown place: just inside the top edge of the 720 x 1280 frame.
constexpr float BannerY = 640 - 20 - 60;

// The notifier made last; cleared when it goes.
AchievementClearNotifier* g_instance = nullptr;

// To be asked again after a wait, since the component or its object may have gone meanwhile.
bool Alive(const engine::Ref<AchievementClearNotifier>& self) {
    return self && self->IsAlive() && self->gameObject()->IsAlive();
}

} // namespace

AchievementClearNotifier* AchievementClearNotifier::Instance() { return g_instance; }

AchievementClearNotifier* AchievementClearNotifier::Build() {
    engine::GameObject* root = engine::GameObject::Create("AchievementClearNotifier");
    // Kept inactive until SetParts has run, because Awake reads _view; the activation at the end
    // lets Awake run with the parts in place.
    root->SetActive(false);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size make the root fill its parent.
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(BannerSortingOrder);

    engine::RectTransform* view = ShellLayout::Node(root->transform(), "View", {0, BannerY}, BannerSize);
    ShellLayout::Picture(view, "ui_banner", true)->SetRaycastTarget(false);
    engine::RectTransform* iconNode = ShellLayout::Node(view->transform(), "Icon", {-240, 0}, {96, 96});
    engine::Image* icon = ShellLayout::Picture(iconNode, "icon_achievement_1");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    ShellLayout::Term(ShellLayout::Node(view->transform(), "Caption", {50, 26}, {460, 36}),
                      "AchievementClearNotifier/Caption", 22);
    engine::Label* title = ShellLayout::Text(ShellLayout::Node(view->transform(), "Title", {50, -16}, {460, 50}), "", 30);
    // A long title stays on one line and ends in an ellipsis instead of growing out of the banner.
    title->SetEnableWordWrapping(false);
    title->SetOverflowMode(engine::TextOverflow::Ellipsis);

    auto* notifier = root->AddComponent<AchievementClearNotifier>();
    notifier->SetParts(view->gameObject(), icon, title);
    root->SetActive(true);
    return notifier;
}

void AchievementClearNotifier::SetParts(engine::GameObject* view, engine::Image* icon, engine::Label* titleLabel) {
    _view = view;
    _icon = icon;
    _titleLabel = titleLabel;
}

// The place Build gave the view is taken as the shown one, so it must be read before the view is
// moved to its hidden place.
void AchievementClearNotifier::Awake() {
    g_instance = this;
    engine::Transform* t = _view->transform();
    _defaultViewPosition = t->localPosition();
    _hiddenViewPosition = _defaultViewPosition + engine::Vector3{0, HiddenOffset, 0};
    t->SetLocalPosition(_hiddenViewPosition);
    _view->SetActive(false);
}

void AchievementClearNotifier::OnDestroy() {
    // A newer notifier may already have taken the slot; destroying the old one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

// Does nothing when checks are not allowed or no notifier is alive. The second pass, for
// AllComplete, comes after the category's own because those clears may be the ones that complete
// the set.
engine::Task<> AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory category) {
    if (!AchievementClearQueue::IsCheckAllowed()) co_return;
    engine::Ref<AchievementClearNotifier> self(g_instance);
    if (!Alive(self)) co_return;
    co_await InternalNotifyIfNeededAsync(self, category);
    if (!Alive(self)) co_return;
    co_await InternalNotifyIfNeededAsync(self, AchievementCategory::AllComplete);
}

// self is passed by value so that the coroutine owns its copy across suspensions.
engine::Task<> AchievementClearNotifier::InternalNotifyIfNeededAsync(engine::Ref<AchievementClearNotifier> self,
                                                                     AchievementCategory category) {
    self->_achievementsToNotify.Enqueue(category);
    // The category is queued before this test, so a loop already running picks up the new entries
    // and this call can return at once.
    if (self->_achievementsToNotify.IsEmpty() || self->_isNotifying) co_return;
    co_await NotifyClearedAchievementsAsync(self, self->GetCancellationTokenOnDestroy());
}

// The flag is reset both at the normal end and on cancellation. If it stayed true, later calls
// would only queue entries and no banner would appear.
engine::Task<> AchievementClearNotifier::NotifyClearedAchievementsAsync(engine::Ref<AchievementClearNotifier> self,
                                                                        engine::CancellationToken token) {
    self->_isNotifying = true;
    while (true) {
        // Taken afresh each round, so entries queued during a banner are shown in the same run.
        const AchievementData* entry = self->_achievementsToNotify.TakeNext();
        if (!entry) break;
        try {
            co_await ShowClearPanel(self, entry, token);
        } catch (const engine::OperationCanceledException&) {
            // Cancellation can come from the notifier's own destruction, so it is checked before
            // the flag is written.
            if (Alive(self)) self->_isNotifying = false;
            throw;
        }
        // Covers a cancellation during which ShowClearPanel still returned normally; the next
        // entry must not start then.
        if (token.IsCancellationRequested()) {
            if (Alive(self)) self->_isNotifying = false;
            throw engine::OperationCanceledException();
        }
    }
    self->_isNotifying = false;
}

// Slides the banner down, holds it, slides it up and hides it. A notifier that has gone after a
// wait is reported as a cancellation, which the loop above handles the same way.
engine::Task<> AchievementClearNotifier::ShowClearPanel(engine::Ref<AchievementClearNotifier> self,
                                                        const AchievementData* data, engine::CancellationToken token) {
    // The icon follows the achievement's rank: rank 2 gives icon_achievement_2.
    self->_icon->SetSprite(
        Scripts::Utility::SpriteManager::GetAtlasSprite(engine::Format("icon_achievement_{0}", data->Rank())));
    self->_titleLabel->SetText(data->Title());
    engine::GameObject* view = self->_view.get();
    // Moved before it is activated, so the banner never appears at a leftover position.
    view->transform()->SetLocalPosition(self->_hiddenViewPosition);
    view->SetActive(true);
    engine::TweenHandle down = engine::DOLocalMove(view->transform(), self->_defaultViewPosition, SlideDuration)
                                   .SetEase(engine::Ease::OutBack)
                                   .SetLink(view);
    co_await engine::AwaitTween(down, token, engine::TweenCancelBehaviour::Complete);
    co_await engine::Delay(HoldDuration, engine::TimeKind::Scaled, token);
    // The view belongs to the notifier's object, so the raw pointer may be used again only after
    // this check.
    if (!Alive(self)) throw engine::OperationCanceledException();
    engine::TweenHandle up = engine::DOLocalMove(view->transform(), self->_hiddenViewPosition, SlideDuration)
                                 .SetEase(engine::Ease::InBack)
                                 .SetLink(view);
    co_await engine::AwaitTween(up, token, engine::TweenCancelBehaviour::Complete);
    if (!Alive(self)) throw engine::OperationCanceledException();
    view->SetActive(false);
}

} // namespace Korvane::Marquet
