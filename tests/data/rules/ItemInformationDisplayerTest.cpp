/*
 * Checks how an item's data and save state are shown on UI parts handed to
 * ItemInformationDisplayer. A test creates labels, an image or a gauge, assigns them through
 * setters, changes the save records and calls Display, then reads text, colour and gauge value
 * back from the parts. Display takes a snapshot: after a change in the records the tests call it
 * again before they look at the parts. Parts that were not assigned must be left alone.
 */
#include "data/rules/ItemInformationDisplayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/ColorPicker.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::Common::ItemInformationDisplayer;
using Korvane::Scripts::Utility::ColorPicker;
using records_testing::RecordsFixture;

// Exact comparison, alpha included and without tolerance: the colours are expected to be assigned
// as they are, not blended.
bool SameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class ItemInformationDisplayerTest : public RecordsFixture {
protected:
    // The component starts without parts, so each test decides what Display may write to.
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        _panel = engine::GameObject::Create("Panel");
        displayer = _panel->AddComponent<ItemInformationDisplayer>();
    }

    engine::Label* NewLabel(const char* name) {
        auto* label = engine::GameObject::Create(name, _panel->transform())->AddComponent<engine::Label>();
        // A marker text: if it is still there after Display, the label was not written.
        label->SetText("untouched");
        return label;
    }
    // A gauge with its fill image.
    engine::Slider* NewGauge() {
        auto* gauge = engine::GameObject::Create("Gauge", _panel->transform())->AddComponent<engine::Slider>();
        // Kept in a member because the tests check the fill's colour, while the gauge itself is
        // only given the fill's rect. A second call would replace it, so a test can follow one
        // gauge at a time.
        fill = engine::GameObject::Create("Fill", gauge->gameObject()->transform())->AddComponent<engine::Image>();
        gauge->SetFillRect(engine::RectTransform::Of(fill->gameObject()));
        return gauge;
    }
    static const Korvane::Scripts::MasterData::ItemData& Item(int id) { return MD::Item().GetData(id); }

    ItemInformationDisplayer* displayer = nullptr;
    engine::Image* fill = nullptr;

private:
    engine::GameObject* _panel = nullptr;
};

TEST_F(ItemInformationDisplayerTest, OnlyTheAssignedPartsAreFilled) {
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    // Starts with a sprite so that the null found later proves Display cleared it, rather than
    // skipped the icon.
    icon->SetSprite(std::make_shared<engine::Sprite>("old", "old.png", 4, 4));
    auto* name = NewLabel("Name");
    // Sits under the same panel but is never assigned, which shows that Display does not look up
    // labels by their object name.
    auto* stock = NewLabel("Stock");
    displayer->SetIcon(icon);
    displayer->SetNameLabel(name);

    displayer->Display(Item(9));
    EXPECT_EQ(icon->sprite(), nullptr) << "the content has no atlas, so the item has no icon";
    EXPECT_EQ(name->text(), "リンゴ");
    EXPECT_EQ(stock->text(), "untouched");
}

TEST_F(ItemInformationDisplayerTest, EveryTextPartOfAnItem) {
    auto* no = NewLabel("No");
    auto* name = NewLabel("Name");
    auto* cost = NewLabel("Cost");
    auto* price = NewLabel("Price");
    auto* popularity = NewLabel("Popularity");
    auto* howToGet = NewLabel("HowToGet");
    auto* description = NewLabel("Description");
    displayer->SetNoLabel(no);
    displayer->SetNameLabel(name);
    displayer->SetMakingCostLabel(cost);
    displayer->SetPriceLabel(price);
    displayer->SetPopularityLabel(popularity);
    displayer->SetHowToGetLabel(howToGet);
    displayer->SetDescriptionLabel(description);
    // Has to come before Display, as the language decides which name, source and description texts
    // are written.
    Save::Config().SetLanguage(Korvane::Scripts::Language::English);

    const auto& tart = Item(5);
    displayer->Display(tart);
    // The number shown is the item's own number, 2, and not its id, 5. The size tags are part of
    // the expected text.
    EXPECT_EQ(no->text(), "No.<size=+4>2</size>");
    EXPECT_EQ(name->text(), "Tart");
    EXPECT_EQ(cost->text(), "40<size=-4>G</size>");
    // Price and popularity are compared with the item's own texts, so their format is not fixed
    // here, only that they reach the right labels.
    EXPECT_EQ(price->text(), tart.GetPriceText());
    EXPECT_EQ(popularity->text(), tart.GetPopularityText());
    EXPECT_EQ(howToGet->text(), "Kitchen");
    EXPECT_EQ(description->text(), "A tart.");
}

TEST_F(ItemInformationDisplayerTest, AnEmptyStockIsColouredUnlessTheTemplateSaysNo) {
    auto* stock = NewLabel("Stock");
    displayer->SetStockLabel(stock);
    // No stock has been added for item 9 yet, so this is the empty case.
    displayer->Display(Item(9));
    EXPECT_EQ(stock->text(), "0");
    EXPECT_TRUE(SameColor(stock->color(), ColorPicker::Pick("NoStockColor")));

    Save::Items().AddStock(9, 1);
    // The same label is used again: Display has to set white back, or the colour of the empty
    // stock would stay on.
    displayer->Display(Item(9));
    EXPECT_EQ(stock->text(), "1");
    EXPECT_TRUE(SameColor(stock->color(), engine::Color::white()));

    Save::Items().SubtractStock(9, 1);
    // With the switch off, a stock of 0 no longer gets its own colour.
    displayer->SetChangeStockLabelColorIfZero(false);
    displayer->Display(Item(9));
    EXPECT_TRUE(SameColor(stock->color(), engine::Color::white()));
}

TEST_F(ItemInformationDisplayerTest, TheBonusShowsTheValueThisPlaythroughGives) {
    auto* bonus = NewLabel("Bonus");
    displayer->SetBonusLabel(bonus);
    // The bonus is not active yet, but the label already shows the 3 it would give; black marks it
    // as not earned. ItemBonus::GetEffectValue counts active items only and would not give this 3.
    displayer->Display(Item(2));
    EXPECT_EQ(bonus->text(), "エネルギー最大値 +3");
    EXPECT_TRUE(SameColor(bonus->color(), engine::Color::black()));

    // A second playthrough multiplies by 1.5 and the upgrade doubles, so the label shows 3 x 2 x
    // 1.5 = 9.
    Save::Log().SetGameplayCount(2);
    Save::Items().SetBonusEnabled(2, true);
    Save::Items().SetBonusUpgradeEnabled(2, true);
    displayer->Display(Item(2));
    EXPECT_EQ(bonus->text(), "エネルギー最大値 +9");
    EXPECT_TRUE(SameColor(bonus->color(), ColorPicker::Pick("BonusEnabledColor")));
}

TEST_F(ItemInformationDisplayerTest, BonusProgressTowardTheBonusThenComplete) {
    auto* progress = NewLabel("Progress");
    auto* gauge = NewGauge();
    displayer->SetBonusProgressLabel(progress);
    displayer->SetBonusProgressGauge(gauge);

    // Item 2: norm 20.
    Save::Items().SetSoldCount(2, 7);
    displayer->Display(Item(2));
    EXPECT_EQ(progress->text(), "7/20");
    // 7 / 20 = 0.35, and white is the fill colour of the first phase.
    EXPECT_FLOAT_EQ(gauge->value(), 0.35f);
    EXPECT_TRUE(SameColor(fill->color(), engine::Color::white()));

    // Item 9 has no upgrade to reach.
    Save::Items().SetBonusEnabled(9, true);
    displayer->Display(Item(9));
    // The counts give way to a word once nothing is left to reach. The gauge is full although this
    // test records no sales for item 9.
    EXPECT_EQ(progress->text(), "Complete");
    EXPECT_FLOAT_EQ(gauge->value(), 1.0f);
}

TEST_F(ItemInformationDisplayerTest, BonusProgressInTheUpgradePhase) {
    auto* progress = NewLabel("Progress");
    auto* gauge = NewGauge();
    displayer->SetBonusProgressLabel(progress);
    displayer->SetBonusProgressGauge(gauge);
    // The upgrade phase needs both the active bonus and the challenge clear of dungeon 20; only
    // then does the upgrade counter of 5 matter.
    Save::Items().SetBonusEnabled(2, true);
    Save::DungeonStages().SetChallengeModeCleared(20, true);
    Save::Items().SetUpgradeSoldCount(2, 5);

    displayer->Display(Item(2));
    EXPECT_EQ(progress->text(), "5/20");
    // 5 / 20 = 0.25, counted from the start of the upgrade phase.
    EXPECT_FLOAT_EQ(gauge->value(), 0.25f);
    const engine::Color upgrade = ColorPicker::Pick("BonusUpgradeGaugeColor");
    EXPECT_TRUE(SameColor(fill->color(), upgrade));

    Save::Items().SetBonusUpgradeEnabled(2, true);
    displayer->Display(Item(2));
    EXPECT_EQ(progress->text(), "Complete");
    EXPECT_FLOAT_EQ(gauge->value(), 1.0f);
    // Completing the upgrade keeps the upgrade colour, unlike item 9, which is complete without
    // ever having had this phase.
    EXPECT_TRUE(SameColor(fill->color(), upgrade));
}

// Label and gauge work as a pair: with only one assigned, Display skips the progress and leaves
// the label's text in place.
TEST_F(ItemInformationDisplayerTest, TheProgressNeedsBothTheLabelAndTheGauge) {
    auto* progress = NewLabel("Progress");
    displayer->SetBonusProgressLabel(progress);
    displayer->Display(Item(2));
    EXPECT_EQ(progress->text(), "untouched");
}

} // namespace
