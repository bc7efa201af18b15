/*
 * Runs the screen of one shop: showing it, stepping to its neighbours, hiding it, and playing its
 * talk events. _shopDataProperty holds the current shop and is set before the menu window is told,
 * because the menu may react at once. Talk events run as tasks that nobody waits for; each takes a
 * Ref to the screen, since the player can leave while one is playing. Progress is written to Save
 * only after the event has ended, so an interrupted event stays due. Hide ends the screen for
 * good, and _hidden keeps later input from acting on it.
 */
#include "town/shop/ShopScreen.h"

#include <exception>

#include "data/master/MD.h"
#include "data/rules/ShopFriendship.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/tween/FadeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "data/master/types/AchievementCategory.h"
#include "foundation/AddressableManager.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/PointerDownTrigger.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "story/EventScreen.h"
#include "town/TownSaveUtility.h"
#include "town/shop/FriendshipUpdateMessage.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

using Common::Audio::Bgm;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Common::ShopFriendship;
using SaveData::Save;

// For use after a suspension, when the component or its game object may have been destroyed. The
// Ref is tested first because the other two checks go through it.
bool Alive(const engine::Ref<ShopScreen>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

} // namespace

// AssetPath is also the key under which ShopScreenTemplate registers its builder. The template's
// canvas is in camera mode but names no camera, so each instance gets the main one here.
ShopScreen* ShopScreen::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<ShopScreen>(AssetPath);
    ShopScreen* screen = engine::Instantiate(*prefab, parent, false);
    if (auto* canvas = screen->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    return screen;
}

// Awake reads these once to attach its handlers, so they have to be in place before it runs. Null
// parts are skipped.
void ShopScreen::SetParts(engine::Image* background, engine::GameObject* arrowsNode, UI::CustomButton* nextButton,
                          UI::CustomButton* prevButton) {
    _background = background;
    _arrowsNode = arrowsNode;
    _nextButton = nextButton;
    _prevButton = prevButton;
}

void ShopScreen::Awake() {
    engine::Ref<ShopScreen> self(this);
    if (_shopMenuSelectWindow) {
        _shopMenuSelectWindow->OnCloseButtonClicked().Subscribe([self](engine::Unit) {
            if (self) self->Hide();
        }).AddTo(this);
        _shopMenuSelectWindow->OnMakingWindowClosed().Subscribe([self](engine::Unit) {
            if (self) self->OnMakingWindowClosed();
        }).AddTo(this);
    }
    if (_background) {
        // The template puts no trigger on the background, so it is added here on demand; an
        // existing one is reused. Pressing the background closes the screen just as the close
        // button does.
        auto* trigger = _background->GetComponent<UI::PointerDownTrigger>();
        if (!trigger) trigger = _background->gameObject()->AddComponent<UI::PointerDownTrigger>();
        trigger->OnPointerDownAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->Hide();
        }).AddTo(this);
    }
    if (_nextButton) {
        _nextButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->ShowNext();
        }).AddTo(this);
    }
    if (_prevButton) {
        _prevButton->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->ShowPrevious();
        }).AddTo(this);
    }
    // With one enabled shop or none there is nowhere to step to, so the arrows start hidden.
    if (_arrowsNode) _arrowsNode->SetActive(_03_Town::TownSaveUtility::GetEnabledShopDataList().size() > 1);
}

// Before Show the current shop is null and the call does nothing. ShowPrevious works the same way
// in the other direction.
void ShopScreen::ShowNext() {
    if (const auto* shop = _shopDataProperty.Value()) Step(_03_Town::TownSaveUtility::GetNextShopData(*shop));
}

void ShopScreen::ShowPrevious() {
    if (const auto* shop = _shopDataProperty.Value()) Step(_03_Town::TownSaveUtility::GetPreviousShopData(*shop));
}

// Uses the menu's Setup instead of Open, since its window is already open. The property changes
// first: Setup may open the making window for a finished job, and closing that window looks up the
// current shop in the property.
void ShopScreen::Step(const MasterData::ShopData& shopData) {
    if (_hidden) return;
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Tab, 0.4f, 1);
    _shopDataProperty.SetValue(&shopData);
    if (_shopMenuSelectWindow) _shopMenuSelectWindow->Setup(shopData);
    FirstEventCheck(engine::Ref<ShopScreen>(this), shopData.Id()).Forget();
}

// Replaces the earlier list. The objects are held as Refs, so one destroyed later is skipped when
// hiding and restoring.
void ShopScreen::SetHideWhenEventPlaying(std::vector<engine::GameObject*> objects) {
    _hideWhenEventPlaying.clear();
    for (auto* o : objects) _hideWhenEventPlaying.emplace_back(o);
}

// Level 1 of shop 3 gives "shop_3_2". The number is one higher than the level because "shop_3_1"
// is the shop's first talk event.
std::string ShopScreen::FriendshipEventId(int shopId, int nextLevel) {
    return engine::Format("shop_{0}_{1}", shopId, nextLevel + 1);
}

// The shop is set before the menu opens, for the same reason as in Step. The event check is
// started but not awaited, so Show returns while an event may still be playing.
void ShopScreen::Show(const MasterData::ShopData& shopData) {
    _shopDataProperty.SetValue(&shopData);
    if (_shopMenuSelectWindow) _shopMenuSelectWindow->Open(shopData);
    Main::SceneTabBar::Hide(true);
    FirstEventCheck(engine::Ref<ShopScreen>(this), shopData.Id()).Forget();
    if (auto* audio = MarquetAudioManager::Instance()) {
        audio->PlaySe(Se::Ok, 0.7f, 1);
        audio->PlayBgm(Bgm::Shop, 1, 0.1f, true);
    }
}

// The close button, the menu's background and the screen's background all lead here, so a second
// call has to be ignored or the screen would be destroyed and reported twice. _onHide fires after
// Destroy, which therefore must leave this object usable until the method returns.
void ShopScreen::Hide() {
    if (_hidden) return;
    _hidden = true;
    Main::SceneTabBar::Show();
    engine::Destroy(gameObject());
    if (auto* audio = MarquetAudioManager::Instance()) {
        audio->PlayBgm(Bgm::Town, 1, 0.1f, true);
        audio->PlaySe(Se::Cancel, 0.4f, 1);
    }
    _onHide.OnNext(engine::Unit{});
}

// Checks the shop now shown, which is the one whose making window was opened from the menu.
void ShopScreen::OnMakingWindowClosed() {
    if (const auto* shop = _shopDataProperty.Value()) FriendshipEventCheck(engine::Ref<ShopScreen>(this), shop->Id()).Forget();
}

// Static with a Ref, as the task can outlive the screen. Only the id is kept, so the save is
// addressed without touching the screen again.
engine::Task<> ShopScreen::FirstEventCheck(engine::Ref<ShopScreen> self, int shopId) {
    if (Save::Shops().GetFirstEventPlayed(shopId)) co_return;
    // PlayEvent throws when the event fails or is cancelled, which ends this task before the mark
    // below is written.
    co_await PlayEvent(self, engine::Format("shop_{0}_1", shopId));
    // Only once the event has ended: one cut short plays again on the next visit.
    Save::Shops().SetFirstEventPlayed(shopId, true);
}

// Compares the stored level with the one earned by the make count and raises it by one at most.
// With level 1 stored and 3 earned, this call leads to 2 and the next closing of the making window
// to 3.
engine::Task<> ShopScreen::FriendshipEventCheck(engine::Ref<ShopScreen> self, int shopId) {
    const int level = Save::Shops().GetFriendship(shopId).IntValue();
    const int target = ShopFriendship::FromMakeCount(Save::Shops().GetMakeCount(shopId)).IntValue();
    if (level >= target) co_return;
    // For next = 2 the store needs rank 3: at rank 2 the test is 2 > 1 and the task ends, at rank
    // 3 it is 2 > 2 and the event plays. Nothing is lost by waiting, as the target is worked out
    // anew on each call.
    const int next = level + 1;
    // The level waits for the store rank to reach next + 1.
    if (next > Save::Store().GetRank().IntValue() - 1) co_return;
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::KiraKira, 1, 1);
    co_await PlayEvent(self, FriendshipEventId(shopId, next));
    // Stored only after the event, so a failed one is offered again, and before publishing,
    // because listeners reread the save when the message arrives.
    Save::Shops().SetFriendship(shopId, ShopFriendship(next));
    Main::MessageSystem::Publish(Store::FriendshipUpdateMessage(shopId));
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
        MasterData::Types::AchievementCategory::ShopFriendshipMax).Forget();
}

// The second check starts only when the first has finished; an exception from the first skips it.
engine::Task<> ShopScreen::EventCheck(engine::Ref<ShopScreen> self, int shopId) {
    co_await FirstEventCheck(self, shopId);
    co_await FriendshipEventCheck(self, shopId);
}

// The caller must pass a live screen, since self is used at once without a test. The id is taken
// by value so that it stays valid while the task is suspended.
engine::Task<> ShopScreen::PlayEvent(engine::Ref<ShopScreen> self, std::string eventId) {
    for (auto& o : self->_hideWhenEventPlaying) {
        if (o) o->SetActive(false);
    }
    // The exception is held back so that success and failure share the same restoring step, then
    // passed on.
    std::exception_ptr failure;
    try {
        // The token cancels the event when the screen is destroyed, so leaving the shop does not
        // leave its event running.
        co_await Common::Event::EventScreen::PlayAsync(std::move(eventId), self->GetCancellationTokenOnDestroy());
    } catch (...) {
        failure = std::current_exception();
    }
    // What the event hid comes back also when it failed, unless the screen is going away.
    if (Alive(self)) self->RestoreHidden(true);
    // Callers rely on this throw to skip their save updates after an event that did not finish.
    if (failure) std::rethrow_exception(failure);
}

// Each object is activated first, then faded from alpha 0 to 1 over EventFadeDuration. One without
// a CanvasGroup simply reappears. SetLink binds the tween to the object, so it does not go on
// after the object is destroyed.
void ShopScreen::RestoreHidden(bool fade) {
    for (auto& o : _hideWhenEventPlaying) {
        if (!o) continue;
        o->SetActive(true);
        auto* group = o->GetComponent<engine::CanvasGroup>();
        if (!group || !fade) continue;
        group->SetAlpha(0);
        engine::DOFade(group, 1, EventFadeDuration).SetLink(o.get());
    }
}

} // namespace Korvane::Scripts::Scenes::Town
