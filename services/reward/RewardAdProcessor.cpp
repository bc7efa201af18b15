/*
 * Decides whether a bonus may be offered, asks the player and records the grant in the save. A
 * scene's entry point passes its categories to ProcessFirst, which hands the first one
 * CanShowReward accepts to Process; that runs the confirmation and, on a yes, ShowRewardAsync. The
 * save's enabled flags and grant times tie the steps together: a grant writes them and later
 * checks read them. SetConfirmWindow has to come before the first offer.
 */
#include "services/reward/RewardAdProcessor.h"

#include <stdexcept>
#include <vector>

#include "data/master/MD.h"
#include "data/master/types/RewardBonusCategoryExtension.h"
#include "data/rules/FeverPoint.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/MessageWindow.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Marquet::Reward {

using Scripts::MasterData::MD;
using Scripts::MasterData::Types::RewardBonusCategoryExtension;
using Scripts::SaveData::Save;

namespace {

// Minimum pause after a grant of any category, on top of each category's own cool time.
const engine::TimeSpan GlobalSpacing = engine::TimeSpan::FromMinutes(5);

// A grant stamped later than now (a clock set back) counts as made now.
engine::TimeSpan Since(engine::DateTime now, engine::DateTime then) {
    // With now at 12:00 and a grant stamped 12:10 the result is zero, not minus ten minutes, so
    // CheckTimeSpan refuses until the clock is five minutes past the stamp.
    return then > now ? engine::TimeSpan::Zero() : now - then;
}

} // namespace

// Both waits must be over, and an exact match counts as over. With a cool time of 30 minutes and a
// last grant 10 minutes ago, the global pause passes but the category is still refused.
bool RewardAdProcessor::CheckTimeSpan(Category category) {
    const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
    const auto& bonuses = Save::RewardBonuses();
    if (Since(now, bonuses.GetAnyLastEnabledTime()) < GlobalSpacing) return false;
    return Since(now, bonuses.GetLastEnabledTime(category)) >= RewardBonusCategoryExtension::GetCoolTime(category);
}

bool RewardAdProcessor::CanShowReward(Category category) {
    // Rejects unknown values before the save is read, so a bad category throws even when the rank
    // alone would have given false.
    if (category != Category::FeverGaugeUp && category != Category::BonusCustomer && category != Category::RareDrop &&
        category != Category::FirstAttack && category != Category::Energy) {
        throw std::out_of_range("category");
    }
    if (Save::Store().GetRank().IntValue() < 2) return false;
    const auto& bonuses = Save::RewardBonuses();
    // A bonus still switched on is not offered again, whatever its times say.
    if (bonuses.IsEnabled(category)) return false;
    if (!CheckTimeSpan(category)) return false;
    switch (category) {
    case Category::FeverGaugeUp:
        // Refused while a fever runs or the gauge is full, when points would have no room. This
        // and the bonus customer exclude each other while either flag is on.
        return !bonuses.IsEnabled(Category::BonusCustomer) && !Scripts::Scenes::Store::StoreSaveUtility::IsFever() &&
               Save::Store().GetFeverPoint().IntValue() < Scripts::Scenes::Common::FeverPoint::MaxValue;
    case Category::BonusCustomer:
        // Needs cool time left to skip, since the store's payout for this category sets it to
        // zero.
        return !bonuses.IsEnabled(Category::FeverGaugeUp) && Save::Store().GetBonusCustomerCoolTime() > engine::TimeSpan::Zero();
    case Category::RareDrop: return !bonuses.IsEnabled(Category::FirstAttack);
    // A known category that is not offered: it passes the check above without throwing, and
    // ProcessFirst steps over it.
    case Category::FirstAttack: return false;
    case Category::Energy: {
        // An energy of exactly 10 still qualifies; 11 does not. Beyond that, at least one shop
        // must have making time left to wait for.
        if (Save::PlayerEnergy().Get().IntValue() > 10) return false;
        for (const auto& shop : MD::Shop().GetAllData()) {
            if (Save::ShopMaking().GetWaitTime(shop.Id()) > engine::TimeSpan::Zero()) return true;
        }
        return false;
    }
    }
    // Not reached for the categories let through above; it closes the path after the switch.
    throw std::out_of_range("category");
}

namespace {

// A function-local static is built on first use, so setting the window does not depend on the
// initialisation order of other files.
RewardAdProcessor::ConfirmWindow& ConfirmWindowSlot() {
    static RewardAdProcessor::ConfirmWindow window;
    return window;
}

void PlaySe(Scripts::Scenes::Common::Audio::Se se) {
    if (auto* audio = Scripts::Scenes::Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, 1, 1);
}

} // namespace

void RewardAdProcessor::SetConfirmWindow(ConfirmWindow window) { ConfirmWindowSlot() = std::move(window); }
bool RewardAdProcessor::HasConfirmWindow() { return static_cast<bool>(ConfirmWindowSlot()); }

engine::Task<std::pair<RewardAdProcessor::Category, bool>> RewardAdProcessor::ProcessFirst(
    std::vector<Category> categories, engine::Transform* parent, engine::CancellationToken token, PayOut payOut) {
    for (Category category : categories) {
        if (!CanShowReward(category)) continue;
        // `payOut` can be moved inside the loop because the branch always returns: one call makes
        // at most one offer, and a declined category does not lead on to the next.
        engine::Task<bool> offer = Process(category, parent, token, std::move(payOut));
        const bool granted = co_await std::move(offer);
        co_return std::pair{category, granted};
    }
    // Reads front(), so the list must not be empty; the lists passed in by the scene entry points
    // each hold at least one category.
    co_return std::pair{categories.front(), false};
}

engine::Task<std::pair<RewardAdProcessor::Category, bool>> RewardAdProcessor::ProcessStore(engine::Transform* parent,
                                                                                         engine::CancellationToken token,
                                                                                         PayOut payOut) {
    return ProcessFirst({Category::BonusCustomer, Category::FeverGaugeUp}, parent, std::move(token), std::move(payOut));
}

engine::Task<std::pair<RewardAdProcessor::Category, bool>> RewardAdProcessor::ProcessQuest(engine::Transform* parent,
                                                                                         engine::CancellationToken token,
                                                                                         PayOut payOut) {
    return ProcessFirst({Category::RareDrop, Category::FirstAttack}, parent, std::move(token), std::move(payOut));
}

engine::Task<std::pair<RewardAdProcessor::Category, bool>> RewardAdProcessor::ProcessTown(engine::Transform* parent,
                                                                                        engine::CancellationToken token,
                                                                                        PayOut payOut) {
    return ProcessFirst({Category::Energy}, parent, std::move(token), std::move(payOut));
}

engine::Task<bool> RewardAdProcessor::Process(Category category, engine::Transform* parent, engine::CancellationToken token,
                                              PayOut payOut) {
    // Checked here as well because Process is public and may be called without ProcessFirst.
    // Refusal comes before any sound or window.
    if (!CanShowReward(category)) co_return false;
    engine::Task<bool> confirm = ConfirmRewardAsync(category, parent, token);
    if (!co_await std::move(confirm)) co_return false;
    engine::Task<bool> grant = ShowRewardAsync(category, token, std::move(payOut));
    co_return co_await std::move(grant);
}

engine::Task<bool> RewardAdProcessor::ConfirmRewardAsync(Category category, engine::Transform* parent,
                                                         engine::CancellationToken token) {
    PlaySe(Scripts::Scenes::Common::Audio::Se::KiraKira3);
    // A copy, so the callable lives in this coroutine while the answer is awaited, even if
    // SetConfirmWindow replaces the slot meanwhile.
    const ConfirmWindow window = ConfirmWindowSlot();
    if (!window) {
        engine::ReportError(std::make_exception_ptr(std::logic_error("no bonus-chance window to confirm the offer")),
                            "RewardAdProcessor.ConfirmRewardAsync");
        co_return false;
    }
    engine::Task<bool> answer = window(category, parent, token);
    co_return co_await std::move(answer);
}

engine::Task<bool> RewardAdProcessor::ShowRewardAsync(Category category, engine::CancellationToken token, PayOut payOut) {
    auto& bonuses = Save::RewardBonuses();
    // The flag goes on before `payOut` runs, because a payout may switch it off again, as
    // RewardButton does for fever and energy. In the reverse order the flag would stay on and
    // CanShowReward would keep refusing the category.
    bonuses.SetEnabled(category, true);
    bonuses.SetLastEnabledTime(category, engine::Engine::Current().clock().UtcNow());
    bonuses.SetNew(category, false);
    // Paid with the grant: a leave during the message below must not keep a flag with nothing paid.
    if (payOut) payOut(category);
    PlaySe(Scripts::Scenes::Common::Audio::Se::KiraKira2);
    engine::Task<Scripts::UI::MessageWindow::Result> ok =
        Scripts::UI::MessageWindow::Open(StringExtensions::Localized("RewardAd/Success"), nullptr, token);
    co_await std::move(ok);
    co_return true;
}

bool RewardAdProcessor::CanShowStore() { return CanShowReward(Category::FeverGaugeUp) || CanShowReward(Category::BonusCustomer); }
bool RewardAdProcessor::CanShowQuest() { return CanShowReward(Category::RareDrop) || CanShowReward(Category::FirstAttack); }
bool RewardAdProcessor::CanShowTown() { return CanShowReward(Category::Energy); }

} // namespace Korvane::Marquet::Reward
