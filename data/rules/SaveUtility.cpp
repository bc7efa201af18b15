/*
 * Applies rules that span several save records, reached through the accessors of Save, with master
 * data from MD. ProgressTime moves the timers on by the time since the last stamp and then lets
 * PostLetterIfNeeded act on the updated wait. OnRestartGame banks the totals of the finished game,
 * resets the records and runs OnStartGame on the emptied ones, so that order must hold. Changes
 * stay in the records until SaveIfNeeded or OnRestartGame asks for a save.
 */
#include "data/rules/SaveUtility.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyNotFoundException.h"
#include "engine/core/TimeSpan.h"
#include "store/StoreSaveUtility.h"
#include "story/TutorialPlayer.h"
#include "town/TownSaveUtility.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

using MasterData::MD;
using SaveData::Save;
using SaveData::SaveData::RecordArithmetic;

constexpr int MaxLettersPerPosting = 3;
const engine::TimeSpan LetterWait = engine::TimeSpan::FromTicks(10 * engine::TimeSpan::TicksPerMinute);
constexpr int NewGameItemId = 1;
constexpr int NewGameItemAmount = 5;
constexpr int NewGameFeverPoint = 800;
const engine::TimeSpan SaveInterval = engine::TimeSpan::FromTicks(10 * engine::TimeSpan::TicksPerSecond);

// The letter shuffle's own generator, one per run, seeded from the run's clock.
struct LetterShuffle : engine::EngineService {
    // Lives as an engine service, so successive postings carry on one random sequence instead of
    // reseeding.
    std::mt19937 generator{static_cast<std::mt19937::result_type>(engine::Engine::Current().clock().UtcNow().Ticks())};
};

// 0: its item's recipe is bought; 1: the recipe is on show; 2: neither.
int PostingKey(const MasterData::LetterData& letter) {
    // Keys are sorted in ascending order, so 0 is posted first. The bought test precedes the
    // on-show test, so a recipe that is both counts as bought.
    const auto& recipe = MD::Recipe().GetDataByItemId(letter.ItemId());
    if (Save::Recipes().IsPurchased(recipe.Id())) return 0;
    if (_03_Town::TownSaveUtility::IsRecipeVisible(recipe)) return 1;
    return 2;
}

} // namespace

bool SaveUtility::TutorialFinished() {
    return Common::TutorialPlayer::IsPlayed(Common::TutorialPlayer::TutorialKind::TutorialFinish);
}

void SaveUtility::SaveIfNeeded(bool isForce) {
    // Force lifts only the interval below; before the tutorial ends nothing is saved here either
    // way.
    if (!TutorialFinished()) return;
    const engine::TimeSpan elapsed = engine::Engine::Current().clock().UtcNow() - Save::Log().GetLastSavedDate();
    if (!isForce && elapsed < SaveInterval) return;
    // A failed write is reported by the save file; the records stay dirty for the next save.
    Save::DoSave(false);
}

void SaveUtility::ProgressTime() {
    const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
    auto& lastUpdated = Save::LastUpdatedTime();
    // Date-times lie within 10,000 years, so their difference always fits a duration; the
    // records' own arithmetic saturates instead of overflowing.
    const engine::TimeSpan elapsed = lastUpdated.GetElapsedTime(now);
    // The stamp moves only after the elapsed time has been read from it; the other way round the
    // span would be lost.
    lastUpdated.SetLastUpdatedTime(now);
    auto& store = Save::Store();
    store.ProgressBonusCustomerCoolTime(elapsed);
    store.ProgressFeverCoolTime(elapsed);
    Save::ShopMaking().ProgressMaking(elapsed);
    Save::Letters().ProgressWaitTime(elapsed);
    // Comes after the letter wait has advanced, so a wait that ran out during this span is seen at
    // once.
    PostLetterIfNeeded(false);
}

bool SaveUtility::IsFirstGame() { return Save::Log().GetGameplayCount() == 0; }

bool SaveUtility::IsNewGamePlus() { return Save::Log().GetGameplayCount() > 1; }

float SaveUtility::GetItemBonusMultiplier() {
    const int count = Save::Log().GetGameplayCount();
    if (count < 2) return 1.0f;
    // The count less one is the number of restarts: a count of 4 gives 1 + 0.5 * 3 = 2.5, and the
    // cap of 10 ends the rise at 6.
    return 1.0f + 0.5f * static_cast<float>(std::min(count - 1, 10));
}

int SaveUtility::GetBonusCustomerMultiplier() {
    const int count = Save::Log().GetGameplayCount();
    if (count < 2) return 1;
    return std::min(count, 4);
}

void SaveUtility::PostLetterIfNeeded(bool isForce) {
    auto& letters = Save::Letters();
    // A wait of exactly 10 minutes is not yet enough.
    if (!isForce && letters.GetWaitTime() <= LetterWait) return;

    std::vector<const MasterData::LetterData*> candidates;
    for (const auto& letter : MD::Letter().GetAllData()) {
        if (Store::StoreSaveUtility::IsLetterVisible(letter) && !letters.IsPosted(letter.Id())) {
            // Points into the master data, which must stay in place until the posting below is
            // done.
            candidates.push_back(&letter);
        }
    }
    std::shuffle(candidates.begin(), candidates.end(), engine::Engine::Current().Service<LetterShuffle>().generator);

    std::vector<std::pair<int, const MasterData::LetterData*>> keyed;
    keyed.reserve(candidates.size());
    for (const auto* letter : candidates) keyed.emplace_back(PostingKey(*letter), letter);
    // Stability keeps the shuffled order within each key, so the choice is random among equals:
    // keys 2, 0, 1, 0 become 0, 0, 1, 2 and the first three are posted.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::size_t count = std::min<std::size_t>(keyed.size(), MaxLettersPerPosting);
    for (std::size_t i = 0; i < count; ++i) {
        const int id = keyed[i].second->Id();
        letters.SetPosted(id, true);
        letters.SetNew(id, true);
    }
    // Also runs when no letter was posted, so the next unforced try waits the full time again.
    letters.SetWaitTime(engine::TimeSpan::Zero());
}

void SaveUtility::OnStartGame() {
    Save::Log().AddGameplayCount();

    auto& interiors = Save::StoreInteriors();
    for (const auto& interior : MD::Interior().GetAllData()) {
        // Interiors with a price are left untouched, which on a restart keeps those bought
        // earlier.
        if (interior.Price().IntValue() > 0) continue;
        interiors.SetBoughtFlag(interior.Id(), true);
        interiors.SetNew(interior.Id(), false);
    }

    auto& recipes = Save::Recipes();
    for (const auto& shop : MD::Shop().GetAllData()) {
        const auto shopRecipes = MD::Recipe().GetDataByShopId(shop.Id());
        // front() needs at least one element, so an empty list must stop here.
        if (shopRecipes.empty()) {
            throw engine::KeyNotFoundException("shop " + std::to_string(shop.Id()) + " has no recipe");
        }
        recipes.SetPurchased(shopRecipes.front()->Id(), true);
        recipes.SetNew(shopRecipes.front()->Id(), false);
    }

    Save::Items().AddStock(NewGameItemId, NewGameItemAmount);
    Save::Store().SetFeverPoint(Common::FeverPoint(NewGameFeverPoint));
}

void SaveUtility::OnRestartGame() {
    auto& log = Save::Log();
    // The totals must be read before the resets below.
    log.AddTotalSalesOverGame(Save::Store().GetTotalSales().IntValue());
    // Summed wide: counts read from a file may lie far outside their bounds.
    int64_t sold = 0;
    for (const auto& item : MD::Item().GetAllData()) sold += Save::Items().GetSoldCount(item.Id());
    log.AddTotalSellCountOverGame(RecordArithmetic::Saturate(sold));
    int64_t made = 0;
    for (const auto& shop : MD::Shop().GetAllData()) made += Save::Shops().GetMakeCount(shop.Id());
    log.AddTotalMakingCountOverGame(RecordArithmetic::Saturate(made));
    int64_t hired = 0;
    for (const auto& soldier : MD::Soldier().GetAllData()) hired += Save::SoldierStatus().GetHireCount(soldier.Id());
    log.AddTotalHireCountOverGame(RecordArithmetic::Saturate(hired));

    // The player, the interiors, the settings, the achievements, the statistics and the
    // tutorials stay as they are.
    Save::Store().Initialize();
    Save::PlayerEnergy().Initialize();
    Save::SalesHolder().Initialize();
    Save::Items().Initialize();
    Save::Recipes().Initialize();
    Save::StoreTables().Initialize();
    Save::BackgroundSale().Initialize();
    Save::Letters().Initialize();
    Save::Shops().Initialize();
    Save::ShopMaking().Initialize();
    Save::DungeonStages().Initialize();
    Save::SoldierStatus().Initialize();
    Save::RewardBonuses().Initialize();
    Save::LastUpdatedTime().Initialize();

    // Follows the reset of the dungeon stages, which would otherwise undo it.
    for (const auto& dungeon : MD::Dungeon().GetAllData()) Save::DungeonStages().SetAutoCollectUnlocked(dungeon.Id(), true);

    // Runs after the resets, so that the starting recipes, items and fever points survive.
    OnStartGame();
    // Saves directly, without the tutorial and interval checks of SaveIfNeeded.
    Save::DoSave(false);
}

} // namespace Korvane::Scripts::Scenes::Main
