/*
 * Fills the rank panel from the save and the rank table. Waking draws it once and then, below the
 * top rank, redraws it whenever total sales or popularity change. Every redraw reads all values
 * afresh, so UpdateDisplay can be called at any time and in any order. Each label and gauge is
 * optional and skipped when unset.
 */
#include "store/NextRankDisplayer.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

// A requirement of 0 is met at once: a full gauge, and no division by it.
float Progress(int value, int requirement) {
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. A
    // value beyond the requirement gives more than 1.
    return requirement <= 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(requirement);
}

// A transferred save may hold any rank: the nearest of the table's.
Common::StoreRank ShownRank() {
    const int rank = SaveData::Save::Store().GetRank().IntValue();
    return Common::StoreRank(std::clamp(rank, Common::StoreRank::MinValue, Common::StoreRank::MaxValue));
}

} // namespace

void NextRankDisplayer::Awake() {
    UpdateDisplay();
    // At the top rank there is no target to follow, so later changes show only when UpdateDisplay
    // is called from outside.
    if (ShownRank().IsMax()) return;
    auto& store = SaveData::Save::Store();
    // The callbacks hold a bare this, so AddTo ties both subscriptions to this object's life.
    store.TotalSalesAsObservable().Subscribe([this](Common::Money) { UpdateDisplay(); }).AddTo(this);
    store.PopularityAsObservable().Subscribe([this](Common::Popularity) { UpdateDisplay(); }).AddTo(this);
}

void NextRankDisplayer::UpdateDisplay() {
    const auto& store = SaveData::Save::Store();
    const Common::StoreRank rank = ShownRank();
    const Common::Money sales = store.GetTotalSales();
    const Common::Popularity popularity = store.GetPopularity();
    const auto& ranks = MasterData::MD::StoreRank();
    if (_rankLabel) _rankLabel->SetText(StringExtensions::Localized("AdviserMenuWindow/Rank", rank.IntValue()));
    if (const auto* row = ranks.GetRankData(rank); row && _rankTitleLabel) _rankTitleLabel->SetText(row->Title());

    // Null stands for both the top rank and a next rank without a row; either way the targets
    // become dashes and the gauges are full.
    const auto* next = rank.IsMax() ? nullptr : ranks.GetNextRankData(rank);
    if (!next) {
        if (_salesLabel) _salesLabel->SetText(sales.ToString() + " / -");
        if (_popularityLabel) _popularityLabel->SetText(popularity.ToString() + " / -");
        if (_salesGauge) _salesGauge->SetValue(1);
        if (_popularityGauge) _popularityGauge->SetValue(1);
        return;
    }
    if (_salesLabel) _salesLabel->SetText(sales.ToString() + " / " + next->Sales().ToString());
    if (_salesGauge) _salesGauge->SetValue(Progress(sales.IntValue(), next->Sales().IntValue()));
    if (_popularityLabel) _popularityLabel->SetText(popularity.ToString() + " / " + next->Popularity().ToString());
    if (_popularityGauge) _popularityGauge->SetValue(Progress(popularity.IntValue(), next->Popularity().IntValue()));
}

} // namespace Korvane::Scripts::Scenes::Store
