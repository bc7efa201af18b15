/*
 * Shows a scene's reward offer as a button and pays the bonus out. Awake hides the button, and
 * after ShowDelay ShowIfCan shows it if the scene may make an offer. A click starts Process, which
 * picks the offer by _scene and passes along the matching payout function; RewardAdProcessor calls
 * that during the grant, before its success message. When the offer ends with a grant, Hide slides
 * the button away.
 */
#include "services/reward/RewardButton.h"

#include <stdexcept>

#include "data/rules/FeverPoint.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "services/reward/QuestRewardGetMessage.h"
#include "services/reward/RewardEnergy.h"
#include "services/reward/RewardEnergyGetMessage.h"
#include "services/reward/RewardFeverPoint.h"

namespace Korvane::Marquet::Reward {

using Category = RewardAdProcessor::Category;
using Scripts::SaveData::Save;
using Scripts::Scenes::Common::FeverPoint;
using Scripts::Scenes::Main::MessageSystem;
namespace Messages = Scripts::Scenes::Collecting::Messages;

// The object that is shown, moved and hidden: the button's own, or this component's when there is
// no button.
engine::GameObject* RewardButton::ShownObject() const {
    Scripts::UI::CustomButton* button = _rewardButton.get();
    return button ? button->gameObject() : gameObject();
}

void RewardButton::Awake() {
    if (!_rewardButton) _rewardButton = GetComponent<Scripts::UI::CustomButton>();
    engine::GameObject* shown = ShownObject();
    // Recorded before any slide can move the object; ShowIfCan returns it to this place.
    _placed = shown->transform()->localPosition();
    shown->SetActive(false);
    engine::Ref<RewardButton> self(this);
    engine::Timer(ShowDelay)
        .Subscribe([self](int64_t) {
            // The reference is tested when the timer fires, in case the component is gone by then.
            if (self) self->ShowIfCan();
        })
        .AddTo(this);
    if (Scripts::UI::CustomButton* button = _rewardButton.get()) {
        button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClick(); }).AddTo(this);
    }
}

void RewardButton::OnClick() {
    if (auto* audio = Scripts::Scenes::Common::Audio::MarquetAudioManager::Instance()) {
        audio->PlaySe(Scripts::Scenes::Common::Audio::Se::Ok, 0.7f, 1);
    }
    if (engine::ParticleSystem* particle = _particle.get()) particle->Play();
    // Not awaited, so the click handler returns while the offer runs on; the token ties the offer
    // to this component's lifetime.
    Process(GetCancellationTokenOnDestroy()).Forget();
}

bool RewardButton::CanShow() const {
    switch (_scene) {
    case Scene::Store: return RewardAdProcessor::CanShowStore();
    case Scene::Quest: return RewardAdProcessor::CanShowQuest();
    case Scene::Town: return RewardAdProcessor::CanShowTown();
    }
    throw std::out_of_range("_scene");
}

bool RewardButton::ShowIfCan() {
    // An offer nobody can confirm is not made: no window, no button.
    const bool can = CanShow() && RewardAdProcessor::HasConfirmWindow();
    engine::GameObject* shown = ShownObject();
    // Set along with visibility, which also undoes the disabling done by Hide.
    if (Scripts::UI::CustomButton* button = _rewardButton.get()) button->SetEnabled(can);
    if (can) {
        // Back at its place after a Hide slid it away.
        engine::Tweens::Kill(shown->transform());
        shown->transform()->SetLocalPosition(_placed);
    }
    shown->SetActive(can);
    return can;
}

void RewardButton::Hide() {
    engine::GameObject* shown = ShownObject();
    // Already hidden, so there is nothing to slide.
    if (!shown->activeSelf()) return;
    // Disabled before the slide starts, while the button is still visible.
    if (Scripts::UI::CustomButton* button = _rewardButton.get()) button->SetEnabled(false);
    engine::Transform* t = shown->transform();
    engine::Tweens::Kill(t);
    engine::Ref<engine::GameObject> ref(shown);
    // The goal is relative to the current position: from x = 100 it is 100 + HideDistance. Making
    // the transform the tween's target lets Kill find it, here and in ShowIfCan.
    engine::DOLocalMoveX(t, t->localPosition().x + HideDistance, HideDuration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .SetLink(gameObject())
        .OnComplete([ref] {
            // The object may have been destroyed before the slide ends.
            if (ref) ref->SetActive(false);
        });
}

engine::Task<> RewardButton::Process(engine::CancellationToken token) {
    engine::Ref<RewardButton> self(this);
    // The lambda only picks and starts the task and is not a coroutine itself, so its captures by
    // reference are not used after the first suspension.
    engine::Task<bool> offer = [&]() -> engine::Task<bool> {
        switch (_scene) {
        case Scene::Store: return ProcessStore(token);
        case Scene::Quest: return ProcessQuest(token);
        case Scene::Town: return ProcessTown(token);
        }
        throw std::out_of_range("_scene");
    }();
    const bool granted = co_await std::move(offer);
    // The component can be destroyed while the offer is open, so members are touched only after
    // testing `self`.
    if (granted && self) self->Hide();
}

void RewardButton::PayOutStore(Category category) {
    if (category == Category::FeverGaugeUp) {
        // Read before the points are added, since the surplus is worked out from the old total. If
        // MaxValue were 100, 80 points and a reward of 50 would hold back 30.
        const int points = Save::Store().GetFeverPoint().IntValue();
        const int reward = RewardFeverPoint::Calculate();
        // Held back until the next fever ends; set, not added.
        if (points + reward > FeverPoint::MaxValue) Save::Log().SetRewardedFeverPoint(points + reward - FeverPoint::MaxValue);
        Save::Store().AddFeverPoint(FeverPoint(reward));
        // The points are paid in full here, so the flag is cleared; left on, it would block both
        // store offers.
        Save::RewardBonuses().SetEnabled(Category::FeverGaugeUp, false);
    } else if (category == Category::BonusCustomer) {
        // The flag stays on for the customer spawner.
        Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::Zero());
    }
}

// Leaves the enabled flag on, unlike the fever and energy payouts, so the category is refused
// until something else clears it.
void RewardButton::PayOutQuest(Category) { MessageSystem::Publish(Messages::QuestRewardGetMessage{}); }

void RewardButton::PayOutTown(Category category) {
    if (category != Category::Energy) return;
    // The amount is worked out at the grant and travels in the message. The flag is then cleared,
    // as nothing of this bonus remains to be used and a set flag would block the next offer.
    MessageSystem::Publish(Messages::RewardEnergyGetMessage(RewardEnergy::Calculate()));
    Save::RewardBonuses().SetEnabled(Category::Energy, false);
}

engine::Task<bool> RewardButton::ProcessStore(engine::CancellationToken token) {
    // The payout is a static function that captures no button, so paying does not depend on this
    // component still existing. The category in the result is dropped, as Process needs only the
    // grant.
    engine::Task<std::pair<Category, bool>> offer = RewardAdProcessor::ProcessStore(nullptr, std::move(token), &PayOutStore);
    co_return (co_await std::move(offer)).second;
}

engine::Task<bool> RewardButton::ProcessQuest(engine::CancellationToken token) {
    engine::Task<std::pair<Category, bool>> offer = RewardAdProcessor::ProcessQuest(nullptr, std::move(token), &PayOutQuest);
    co_return (co_await std::move(offer)).second;
}

engine::Task<bool> RewardButton::ProcessTown(engine::CancellationToken token) {
    engine::Task<std::pair<Category, bool>> offer = RewardAdProcessor::ProcessTown(nullptr, std::move(token), &PayOutTown);
    co_return (co_await std::move(offer)).second;
}

} // namespace Korvane::Marquet::Reward
