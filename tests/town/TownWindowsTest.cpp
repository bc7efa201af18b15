#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/ShopFriendship.h"
#include "data/rules/StoreRank.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/ColorPicker.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/MessageWindow.h"
#include "story/TutorialPlayer.h"
#include "town/TownFixture.h"
#include "town/TownScene.h"
#include "town/MakingLowEnergyMessage.h"
#include "town/making/MakingDetailWindow.h"
#include "town/making/MakingItemInformationWindow.h"
#include "town/making/MakingItemListCell.h"
#include "town/making/MakingItemSelectWindow.h"
#include "town/making/MakingSkipTimeDisplayer.h"
#include "town/making/MakingTimeSkipMessage.h"
#include "town/making/MakingWindow.h"
#include "town/recipes/RecipeListCell.h"
#include "town/recipes/RecipeListWindow.h"
#include "town/shop/ShopScreen.h"
#include "town/shop/ShopTalkWindow.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::StringExtensions;
using Korvane::Scripts::Scenes::Collecting::RecipeListCell;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Town::ShopScreen;

// The town's windows from their own templates, on the small town of the fixture.
class TownWindowsTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        BuildScreen();
        Korvane::Scripts::Scenes::Town::TownScene::Register();
        Korvane::Scripts::Scenes::Common::TutorialPlayer::DisableTutorials();
        root = engine::GameObject::Create("Screen", canvas->transform());
        Step();
    }
    // Every label on show with exactly this text.
    int Showing(const std::string& text) {
        int n = 0;
        for (auto* label : engine().scenes().FindObjectsByType<engine::Label>()) n += label->text() == text ? 1 : 0;
        return n;
    }
    void Click(const Korvane::Scripts::UI::CustomButton* button) {
        TapAt(ScreenOf(button));
        Step(6);
    }
    MakingItemListCell* FirstRow() { return root->GetComponentInChildren<MakingItemListCell>(); }

    engine::GameObject* root = nullptr;
};

// Shop 1 makes stew (one apple), tart (two apples and a herb) and jam (one apple): with one
// apple and no herb the tart is grey and its decide only says so; the stew opens the detail
// window, capped at one.
TEST_F(TownWindowsTest, TheProductListTintsShortProductsAndDecidesOnlyWhatTheStockAllows) {
    for (int id : {10, 12, 16}) Save::Recipes().SetPurchased(id, true);
    Save::Items().SetStock(9, 1);
    Save::Items().SetStock(2, 0);
    auto* select = MakingItemSelectWindow::Create(root->transform());
    select->Open(Shop(1));
    Step(12);
    const auto& slots = FirstRow()->buttons();
    ASSERT_EQ(slots.size(), 4u);
    struct Slot {
        int item;
        engine::Color tint;
        bool enabled;
    };
    const std::vector<Slot> expected{{6, MakingItemListCellButton::Available, true},
                                     {5, MakingItemListCellButton::Short, true},
                                     {8, MakingItemListCellButton::Available, true},
                                     {0, MakingItemListCellButton::Available, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(slots[i]->itemData().Id(), expected[i].item) << i;
        EXPECT_EQ(slots[i]->button()->IsEnabled(), expected[i].enabled) << i;
        if (expected[i].item) {
            EXPECT_EQ(slots[i]->iconImage()->color(), expected[i].tint) << i;
        }
    }

    auto* info = root->GetComponentInChildren<MakingItemInformationWindow>(true);
    EXPECT_FALSE(info->gameObject()->activeSelf());
    Click(slots[1]->button());
    EXPECT_TRUE(slots[1]->selectedFrame()->activeSelf());
    EXPECT_FALSE(slots[0]->selectedFrame()->activeSelf());
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->itemData().Id(), 5);
    EXPECT_GE(Showing("2/1"), 1) << "need over stock for one unit";
    Click(slots[1]->button());
    EXPECT_EQ(Showing(StringExtensions::Localized("MakingItemListCellButton/NoStock")), 1);
    EXPECT_EQ(root->GetComponentInChildren<MakingDetailWindow>(), nullptr);

    Click(slots[0]->button());
    Click(slots[0]->button());
    Step(12);
    auto* detail = root->GetComponentInChildren<MakingDetailWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->amountCounter()->MaxAmount(), 1);
    EXPECT_EQ(detail->makingInformationDisplayer()->timeLabel()->text(), "0:30");
    EXPECT_EQ(detail->makingInformationDisplayer()->stockLabel(0)->color(), engine::Color::white());

    // A row set up again for other products hides the panel of the product it showed.
    Click(detail->closeButton());
    FirstRow()->Setup({Korvane::Scripts::MasterData::MD::Item().GetData(5)});
    EXPECT_FALSE(info->gameObject()->activeSelf()) << "the stew's slot shows the tart now";
    EXPECT_FALSE(FirstRow()->buttons()[0]->selectedFrame()->activeSelf());
}

// Each product slot shows how far its product is from its sales bonus, and a slot set up again
// shows its new product's progress, not the old one's.
TEST_F(TownWindowsTest, TheProductSlotsShowEachProductsWayToItsSalesBonus) {
    for (int id : {10, 12, 16}) Save::Recipes().SetPurchased(id, true);
    Save::Items().SetSoldCount(6, 2);   // stew, norm 5
    Save::Items().SetSoldCount(5, 25);  // tart, norm 20, past it but not yet enabled
    Save::Items().SetSoldCount(8, 5);   // jam, norm 5, its bonus on
    Save::Items().SetBonusEnabled(8, true);
    auto* select = MakingItemSelectWindow::Create(root->transform());
    select->Open(Shop(1));
    Step(12);
    const auto& slots = FirstRow()->buttons();
    ASSERT_EQ(slots.size(), 4u);
    struct Progress {
        const char* text;
        bool gaugeShown;
        float value;
    };
    const std::vector<Progress> expected{{"2/5", true, 0.4f}, {"20/20", true, 1.0f}, {"", false, 0}};
    auto check = [](const MakingItemListCellButton* slot, const Progress& p, const std::string& where) {
        const BonusNormDisplayer* bonus = slot->bonusNormDisplayer();
        ASSERT_NE(bonus, nullptr) << where;
        const auto* gauge = bonus->gameObject()->GetComponentInChildren<engine::Slider>(true);
        const auto* label = bonus->gameObject()->GetComponentInChildren<engine::Label>(true);
        ASSERT_NE(gauge, nullptr) << where;
        ASSERT_NE(label, nullptr) << where;
        EXPECT_EQ(label->text(), p.text) << where;
        EXPECT_EQ(gauge->gameObject()->activeSelf(), p.gaugeShown) << where;
        if (p.gaugeShown) {
            EXPECT_NEAR(gauge->value(), p.value, 1e-5f) << where;
        }
    };
    for (std::size_t i = 0; i < expected.size(); ++i) check(slots[i].get(), expected[i], "slot " + std::to_string(i));

    // The finished jam's slot reused for the stew shows the stew's way again.
    FirstRow()->Setup({Korvane::Scripts::MasterData::MD::Item().GetData(8),
                       Korvane::Scripts::MasterData::MD::Item().GetData(6)});
    check(slots[0].get(), expected[2], "reused slot 0");
    check(slots[1].get(), expected[0], "reused slot 1");
}

// A tap on a new recipe clears its mark for good, also when the purchase is then cancelled; a
// bought one only says so.
TEST_F(TownWindowsTest, ARecipeTapClearsItsNewMarkEvenWhenThePurchaseIsCancelled) {
    Save::Recipes().SetPurchased(12, true);
    Save::Recipes().SetNew(10, true);
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(1000));
    auto* list = RecipeListWindow::Create(root->transform());
    list->Open(Shop(1));
    Step(12);
    std::vector<RecipeListCell*> rows = root->GetComponentsInChildren<RecipeListCell>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->recipe()->Id(), 10);
    EXPECT_TRUE(rows[0]->newMark()->activeSelf());
    EXPECT_EQ(rows[0]->itemIcon()->color(), RecipeListCell::Silhouette);
    EXPECT_TRUE(rows[1]->afterPurchaseNode()->activeSelf());

    Click(rows[0]->button());
    EXPECT_FALSE(rows[0]->newMark()->activeSelf());
    EXPECT_FALSE(Save::Recipes().IsNew(10));
    auto* dialog = engine().scenes().FindFirstObjectByType<Korvane::Scripts::UI::MessageWindow>();
    ASSERT_NE(dialog, nullptr);
    Step(12);
    Click(dialog->cancelButton());
    EXPECT_FALSE(Save::Recipes().IsPurchased(10));
    EXPECT_FALSE(Save::Recipes().IsNew(10));

    Click(rows[1]->button());
    EXPECT_EQ(Showing(StringExtensions::Localized("Recipe/Purchased")), 1);
    EXPECT_EQ(engine().scenes().FindFirstObjectByType<Korvane::Scripts::UI::MessageWindow>(), nullptr);
}

// The first label of a tap sits right above it; the next ones of the same tap scatter; a
// critical one uses its own label; all rise and go in a second. No energy: its own line.
TEST_F(TownWindowsTest, SkipLabelsRiseFromTheTapAndScatterWithinATap) {
    Save::ShopMaking().StartMaking(1, 6, 1, engine::TimeSpan::FromSeconds(600));
    auto* window = MakingWindow::Create(root->transform());
    window->Open(Shop(1));
    Step(12);
    auto* displayer = root->GetComponentInChildren<Korvane::Scripts::Scenes::_03_Town::Shop::Making::MakingSkipTimeDisplayer>();
    ASSERT_NE(displayer, nullptr);
    auto labels = [&] {
        std::vector<engine::Label*> out;
        for (auto* l : displayer->gameObject()->GetComponentsInChildren<engine::Label>()) out.push_back(l);
        return out;
    };
    EXPECT_TRUE(labels().empty()) << "both templates start hidden";

    MessageSystem::Publish(MakingTimeSkipMessage({10, 20}, 10, false));
    ASSERT_EQ(labels().size(), 1u);
    const engine::Vector3 first = labels()[0]->transform()->position();
    EXPECT_NEAR(first.x, 10, 1e-3);
    EXPECT_NEAR(first.y, 70, 1e-3);
    EXPECT_EQ(labels()[0]->text(), StringExtensions::Localized("MakingWindow/SkipTime", 10));
    Step(6);
    MessageSystem::Publish(MakingTimeSkipMessage({10, 20}, 30, true));
    ASSERT_EQ(labels().size(), 2u);
    EXPECT_EQ(labels()[1]->gameObject()->name().find("Critical") != std::string::npos, true);
    EXPECT_NE(labels()[1]->transform()->position().x, 10) << "scattered";
    Step(70);
    EXPECT_TRUE(labels().empty()) << "gone after their second";

    MessageSystem::Publish(MakingLowEnergyMessage({0, 0}));
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0]->text(), StringExtensions::Localized("MakingWindow/LowEnergy"));
}

// The arrows show with two open shops and step between them; the keeper's line names the player
// as typed, never as markup; a tap on the room closes the screen.
TEST_F(TownWindowsTest, TheShopScreenStepsBetweenOpenShopsAndClosesOnTheRoom) {
    Save::Player().SetName("<b>Mia</b>");
    for (int id : {1, 2}) Save::Shops().SetFirstEventPlayed(id, true);
    Write("MasterData/shop_message_list.asset", "id,shop_id,message_ja,message_en\n1,1,やあ[user]！,Hi [user]!\n");
    for (int rank : {1, 2}) {
        Save::Store().SetRank(StoreRank(rank));
        // On its own canvas over the scene, as under the town's manager.
        ShopScreen* screen = ShopScreen::Create(engine::GameObject::Create("TownSceneManager")->transform());
        screen->Show(Shop(1));
        Step(12);
        EXPECT_EQ(screen->arrowsNode()->activeSelf(), rank == 2);
        auto* talk = screen->GetComponentInChildren<Korvane::Scripts::Scenes::Town::ShopTalkWindow>();
        EXPECT_EQ(talk->messageLabel()->text().find("<b>"), std::string::npos) << talk->messageLabel()->text();
        EXPECT_NE(talk->messageLabel()->text().find("Mia"), std::string::npos) << talk->messageLabel()->text();
        if (rank == 2) {
            Click(screen->nextButton());
            EXPECT_EQ(screen->shopData()->Id(), 2);
            EXPECT_EQ(talk->messageLabel()->text(), "") << "a shop without lines";
            Click(screen->prevButton());
            EXPECT_EQ(screen->shopData()->Id(), 1);
        }
        bool hidden = false;
        auto hide = screen->OnHide().Subscribe([&](engine::Unit) { hidden = true; });
        engine::Ref<ShopScreen> ref(screen);
        TapAt(ScreenOf(screen->background()) + engine::Vector2{0, 0});
        Step();
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(ref);
        hide.Dispose();
    }
}

} // namespace
