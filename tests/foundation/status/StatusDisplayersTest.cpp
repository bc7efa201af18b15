/*
 * Puts store-bound counters and interior tabs on a test canvas and checks what they show as
 * simulated time passes. A test writes to the shared Save store or publishes through
 * MessageSystem, steps the clock, then reads the displayed amount, label text, colour or position.
 * Where the starting amount matters, it is stored before the displayer is made, because the first
 * text appears at once and only later changes are counted. The tab tests send pointer presses
 * instead and collect the categories that come out as messages.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/master/types/InteriorCategory.h"
#include "data/master/types/InteriorCategoryExtensions.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "data/save/values/SaveValueContainer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ColorPicker.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/ui/InteriorTab.h"
#include "foundation/ui/UiKitFixture.h"
#include "store/ItemBonusActivateMessage.h"
#include "store/interiors/InteriorTabSelectedMessage.h"
#include "town/MakingLowEnergyMessage.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::MasterData::Types::InteriorCategory;
using Korvane::Scripts::MasterData::Types::ItemBonusCategory;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::SaveData::SaveData::PlayerEnergy;
using Korvane::Scripts::Scenes::Common::CountingDisplayer;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::EnergyDisplayer;
using Korvane::Scripts::Scenes::Common::Gem;
using Korvane::Scripts::Scenes::Common::GemDisplayer;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::PopularityDisplayer;
using Korvane::Scripts::Scenes::Common::WalletDisplayer;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::UI::InteriorTab;
using Korvane::Scripts::Utility::ColorPicker;
using Korvane::Scripts::Utility::SpriteManager;

// Twenty steps of 0.05 s make up the one-second count, so counts[i] is the amount at (i + 1) *
// 0.05 s: index 9 is half a second and index 19 the full second. Tests take 21 steps to run just
// past the end.
constexpr double Dt = 0.05;

class StatusDisplayersTest : public uikit_test::UiKitFixture {
protected:
    // Works for any component with SetLabel. Callers read the label right after this returns, with
    // no Step in between, so the displayer has to write its first text while it is being
    // activated.
    template <class T>
    T* MakeDisplayer(engine::Label** label) {
        auto* go = engine::GameObject::Create("Counter", canvas->transform());
        // Kept inactive while it is put together, so that T does not become active before it has
        // its label.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* labelGo = engine::GameObject::Create("Label", go->transform());
        labelGo->AddComponent<engine::RectTransform>();
        *label = labelGo->AddComponent<engine::Label>();
        auto* d = go->AddComponent<T>();
        d->SetLabel(*label);
        go->SetActive(true);
        return d;
    }
    // The store record as a transferred file holds it: one value, unclamped.
    static void LoadStore(const char* key, int32_t value) {
        // The key picks the record, such as "gem" or "ppl". Importing also reaches displayers that
        // are already up: the extremes test loads its second value this way and expects the count
        // to start.
        Korvane::Scripts::SaveData::SaveValue::SaveValueContainer c;
        c.Add(key, value);
        Save::Store().ImportFrom(c);
    }
    // The amount shown after each of `n` steps.
    std::vector<int> Counts(const CountingDisplayer* d, int n) {
        // The amount is read after each step, so the value before the first step is not in the
        // list. Time moves on with every call; a second call carries on where the first stopped.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            Step(1, Dt);
            out.push_back(d->displayingAmount());
        }
        return out;
    }
};

TEST_F(StatusDisplayersTest, MoneyCountsUpOverASecondSlowingTowardsTheEnd) {
    Save::Store().SetMoney(Money(100));
    engine::Label* label = nullptr;
    auto* wallet = MakeDisplayer<WalletDisplayer>(&label);
    // No step has run yet: the stored amount is shown directly and not counted up from zero.
    EXPECT_EQ(label->text(), Money(100).ToString());
    Save::Store().SetMoney(Money(1100));
    const auto counts = Counts(wallet, 21);
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 1]);
    // OutSine: more than half the way at half the time, the last steps small.
    EXPECT_GT(counts[9], 700);
    // Half way in time, OutSine gives 100 + 1000 * sin(45°), about 807. A linear count would stand
    // at 600 and fail the 700 mark above.
    EXPECT_LT(counts[9], 1100);
    // The last step adds about 3 (1000 * (1 - sin 85.5°)), while the step from index 0 to index 1
    // adds about 78.
    EXPECT_LT(counts[19] - counts[18], counts[1] - counts[0]);
    EXPECT_EQ(counts.back(), 1100);
    EXPECT_EQ(label->text(), Money(1100).ToString());
    EXPECT_FALSE(wallet->IsCounting());
    // Back to the value shown: nothing starts.
    Save::Store().SetMoney(Money(1100));
    EXPECT_FALSE(wallet->IsCounting());
}

TEST_F(StatusDisplayersTest, ASecondChangeFinishesTheRunningCountFirst) {
    Save::Store().SetMoney(Money(100));
    engine::Label* label = nullptr;
    auto* wallet = MakeDisplayer<WalletDisplayer>(&label);
    Save::Store().SetMoney(Money(1100));
    Step(10, Dt);  // 0.5 s
    EXPECT_LT(wallet->displayingAmount(), 1100);
    Save::Store().SetMoney(Money(1500));
    // Checked without a step after SetMoney: the running count jumps from about 807 to its own
    // target inside that call, so the new count starts from 1100 and no amount is skipped.
    EXPECT_EQ(wallet->displayingAmount(), 1100);
    EXPECT_EQ(label->text(), Money(1100).ToString());
    const auto counts = Counts(wallet, 21);
    EXPECT_GT(counts[0], 1100);
    // Index 18 is 0.95 s into the second count. 400 * sin(85.5°) is about 398.8, which leaves the
    // amount just under 1500, so the second count takes its own full second.
    EXPECT_LT(counts[18], 1500);
    EXPECT_EQ(counts.back(), 1500);
}

TEST_F(StatusDisplayersTest, ValuesFromATransferredSaveAtTheExtremes) {
    struct Case {
        int32_t from, to;
    };
    // The first two pairs are 4294967295 apart, more than int32_t can hold, so a count that
    // subtracts in 32 bits would wrap. The other two end and start at zero with a negative value
    // on the far side.
    const Case cases[] = {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, {-5, 0}, {0, -2000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        LoadStore("gem", c.from);
        engine::Label* label = nullptr;
        auto* gems = MakeDisplayer<GemDisplayer>(&label);
        // A negative amount is shown as it is stored, minus sign included.
        EXPECT_EQ(label->text(), std::to_string(c.from));
        LoadStore("gem", c.to);
        const auto counts = Counts(gems, 21);
        // Held in 64 bits so that hi - lo below does not overflow for the widest pair.
        const int64_t lo = std::min<int64_t>(c.from, c.to), hi = std::max<int64_t>(c.from, c.to);
        for (int v : counts) {
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
        }
        // Half way really is between the two, not a wrapped value.
        const int64_t mid = counts[9];
        // Measures the distance covered from the start in the direction of the count. For -5 to 0
        // the half is 5 / 2 = 2 in integer division, and the curve has covered about 3.5 by then.
        EXPECT_GT(c.to > c.from ? mid - c.from : c.from - mid, (hi - lo) / 2);
        EXPECT_EQ(label->text(), std::to_string(c.to));
        // Removed at once, so that the next case's LoadStore does not set this counter going
        // again.
        engine::DestroyImmediate(gems->gameObject());
    }
    // Popularity from its record likewise.
    LoadStore("ppl", -7);
    engine::Label* label = nullptr;
    MakeDisplayer<PopularityDisplayer>(&label);
    // Compared through Popularity's own formatting, so the test depends on the value being kept
    // and not on how it is written.
    EXPECT_EQ(label->text(), Korvane::Scripts::Scenes::Common::Popularity(-7).ToString());
}

TEST_F(StatusDisplayersTest, EnergyAtZeroInTheNoStockColourAndWhiteAgainDuringTheCount) {
    Save::PlayerEnergy().Set(Energy(0));
    engine::Label* label = nullptr;
    auto* energy = MakeDisplayer<EnergyDisplayer>(&label);
    const int max = PlayerEnergy::GetMax().IntValue();
    EXPECT_EQ(energy->maxEnergy(), max);
    // The size tag belongs to the text: the slash and the maximum after it are drawn smaller than
    // the current amount, and the tag stays open to the end.
    EXPECT_EQ(label->text(), "0<size=-4>/" + std::to_string(max));
    EXPECT_EQ(label->color(), ColorPicker::Pick("NoStockColor"));
    // Without this, a NoStockColor equal to white would let the later check for white pass with no
    // change of colour.
    EXPECT_NE(label->color(), engine::Color::white());
    Save::PlayerEnergy().Set(Energy(40));
    Step(2, Dt);
    EXPECT_GT(energy->displayingAmount(), 0);
    EXPECT_LT(energy->displayingAmount(), 40);
    // After 0.1 s the count is at about 40 * sin(9°), roughly 6. The colour has to follow as soon
    // as the amount leaves zero, not when the count ends.
    EXPECT_EQ(label->color(), engine::Color::white());
    // With the two steps above this makes 1.1 s, just past the end of the count.
    Step(20, Dt);
    EXPECT_EQ(label->text(), "40<size=-4>/" + std::to_string(max));
    // Below zero from a damaged save: the warning colour too.
    Save::PlayerEnergy().Set(Energy(-3));
    Step(22, Dt);
    EXPECT_EQ(label->color(), ColorPicker::Pick("NoStockColor"));
}

TEST_F(StatusDisplayersTest, AnEnergyBonusRaisesTheMaximumAtOnce) {
    const Korvane::Scripts::MasterData::ItemData* energyItem = nullptr;
    const Korvane::Scripts::MasterData::ItemData* otherItem = nullptr;
    // Takes the first item of each kind. The pointers are used after the loop, so this relies on
    // GetAllData giving access to lasting storage and not to a temporary list.
    for (const auto& item : MD::Item().GetAllData()) {
        if (item.BonusCategory() == ItemBonusCategory::Energy && !energyItem) energyItem = &item;
        if (item.BonusCategory() != ItemBonusCategory::Energy && !otherItem) otherItem = &item;
    }
    ASSERT_NE(energyItem, nullptr);
    ASSERT_NE(otherItem, nullptr);
    Save::PlayerEnergy().Set(Energy(20));
    engine::Label* label = nullptr;
    auto* energy = MakeDisplayer<EnergyDisplayer>(&label);
    const int before = energy->maxEnergy();
    // Both bonuses are on before either message goes out, so the maximum in the save data may
    // already differ from the one shown. That lets the first message prove that an unrelated item
    // causes no refresh.
    Save::Items().SetBonusEnabled(energyItem->Id(), true);
    Save::Items().SetBonusEnabled(otherItem->Id(), true);
    // Only the store's message tells the counter; another kind of bonus changes nothing.
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::ItemBonusActivateMessage{*otherItem});
    EXPECT_EQ(energy->maxEnergy(), before);
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::ItemBonusActivateMessage{*energyItem});
    const int after = PlayerEnergy::GetMax().IntValue();
    EXPECT_GT(after, before);
    // No step since the message: the new maximum is taken over while it is being published.
    EXPECT_EQ(energy->maxEnergy(), after);
    // Only the part after the slash changes; the current energy of 20 is not refilled or
    // recounted.
    EXPECT_EQ(label->text(), "20<size=-4>/" + std::to_string(after));
}

TEST_F(StatusDisplayersTest, LowEnergyShakesTheLabelAndItComesBack) {
    engine::Label* label = nullptr;
    MakeDisplayer<EnergyDisplayer>(&label);
    // Taken before the first shake, as the position the label must return to.
    const engine::Vector3 rest = label->transform()->localPosition();
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::MakingLowEnergyMessage({0, 0}));
    Step(1, 0.02);
    EXPECT_NE(label->transform()->localPosition(), rest);
    // Sent while the label is still displaced. A shake that took the current position as its rest
    // would leave the label off its place for good.
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::MakingLowEnergyMessage({0, 0}));
    Step(10, 0.02);
    // Compared exactly: after 0.2 s the label must be put back on its rest position, not merely
    // near it.
    EXPECT_EQ(label->transform()->localPosition(), rest);
}

class InteriorTabTest : public uikit_test::UiKitFixture {
protected:
    // Turns a fixture button into a tab. The button is switched off until parts, colours and
    // category are set, so the tab becomes active fully configured.
    InteriorTab* MakeTab(InteriorCategory category, float x) {
        Korvane::Scripts::UI::CustomButton* button = MakeButton({x, 0}, {160, 80});
        button->gameObject()->SetActive(false);
        auto* labelGo = engine::GameObject::Create("Label", button->transform());
        labelGo->AddComponent<engine::RectTransform>();
        auto* label = labelGo->AddComponent<engine::Label>();
        auto* tab = button->gameObject()->AddComponent<InteriorTab>();
        auto* image = button->GetComponent<engine::Image>();
        image->SetSprite(SpriteManager::GetAtlasSprite(InteriorTab::NormalSprite));
        tab->SetParts(button, label, image);
        tab->SetTextColors(Normal, Disabled);
        tab->SetCategory(category);
        button->gameObject()->SetActive(true);
        return tab;
    }
    // The two colours only have to differ, since the test tells a selected tab from the others by
    // exact comparison.
    static constexpr engine::Color Normal{0.2f, 0.1f, 0.1f, 1};
    static constexpr engine::Color Disabled{0.9f, 0.9f, 0.9f, 1};
};

TEST_F(InteriorTabTest, PressingTheFloorTabSelectsItAndDeselectsTheOthers) {
    std::vector<InteriorTab*> tabs;
    // Centres are at -270, -90, 90 and 270. Tabs 160 wide and 180 apart leave a gap of 20, so a
    // press hits one tab only. Index 1 holds category 2, Floor.
    for (int c = 1; c <= 4; ++c) tabs.push_back(MakeTab(static_cast<InteriorCategory>(c), -270.f + 180.f * (c - 1)));
    EXPECT_EQ(tabs[1]->GetComponentInChildren<engine::Label>()->text(),
              Korvane::Scripts::MasterData::Types::InteriorCategoryExtensions::ToLocalizedString(InteriorCategory::Floor));
    std::vector<InteriorCategory> published;
    MessageSystem::Receive<Korvane::Scripts::Scenes::Store::InteriorTabSelectedMessage>()
        .Subscribe([&](const auto& m) { published.push_back(m.InteriorCategory); })
        .AddTo(tabs[0]);
    // Starts with another tab selected, so that the press below has something to deselect. It also
    // puts WallPaper first in the published list.
    tabs[0]->Select();
    audio().Clear();

    // The press alone selects: no release, no click needed.
    Press(ScreenOf(tabs[1]));
    Step();
    EXPECT_EQ(Effects().size(), 1u);
    // Stops here when no sound was played, since the next line reads the first entry.
    ASSERT_FALSE(Effects().empty());
    EXPECT_NE(Effects()[0].find("@0.20"), std::string::npos);  // 0.4 x the effect setting 0.5
    const auto tab1 = SpriteManager::GetAtlasSprite("ui_tab_1");
    const auto tab2 = SpriteManager::GetAtlasSprite("ui_tab_2");
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(i);
        const bool selected = i == 1;
        EXPECT_EQ(tabs[i]->button()->image()->sprite(), selected ? tab2 : tab1);
        // The selected tab is the one whose button is disabled, which is why pressing it again
        // further down does nothing.
        EXPECT_EQ(tabs[i]->button()->IsEnabled(), !selected);
        EXPECT_EQ(tabs[i]->GetComponentInChildren<engine::Label>()->color(), selected ? Disabled : Normal);
    }
    // One message for each selection: a tab that announced itself again when another one was
    // deselected would add entries here.
    EXPECT_EQ(published, (std::vector<InteriorCategory>{InteriorCategory::WallPaper, InteriorCategory::Floor}));
    Release(ScreenOf(tabs[1]));
    Step();
    // The selected tab takes no more presses.
    audio().Clear();
    Press(ScreenOf(tabs[1]));
    Step();
    Release(ScreenOf(tabs[1]));
    Step();
    EXPECT_TRUE(Effects().empty());
    // The window naming its own category leaves that tab as it is.
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::InteriorTabSelectedMessage{InteriorCategory::Floor});
    EXPECT_FALSE(tabs[1]->button()->IsEnabled());
}

TEST_F(InteriorTabTest, APressOnATabDestroyedInTheSameFrameRaisesNothing) {
    InteriorTab* tab = MakeTab(InteriorCategory::Mat, 0);
    std::vector<InteriorCategory> published;
    // Bound to the canvas and not to the tab. A subscription that ended with the tab would leave
    // the list empty even if a message was raised.
    MessageSystem::Receive<Korvane::Scripts::Scenes::Store::InteriorTabSelectedMessage>()
        .Subscribe([&](const auto& m) { published.push_back(m.InteriorCategory); })
        .AddTo(canvas);
    Press(ScreenOf(tab));
    // The press is queued but not yet handled, so the next step meets both the press and the
    // destruction.
    engine::Destroy(tab->gameObject());
    Step();
    // A second frame catches a selection that was only put off by one frame.
    Step();
    EXPECT_TRUE(published.empty());
}

} // namespace
