#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/render/Camera.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/MessageWindow.h"
#include "store/FeverButton.h"
#include "store/ItemTableManager.h"
#include "store/RankUpButton.h"
#include "store/RankUpEffect.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/SalesCoinController.h"
#include "store/StoreSceneManager.h"
#include "store/tables/TableItemInformationWindow.h"
#include "store/windows/SellingItemListCellButton.h"
#include "store/windows/SellingItemSelectWindow.h"
#include "store/windows/SellingItemSortButton.h"
#include "store/windows/TableUpgradeWindow.h"
#include "engine/ui/RichText.h"
#include "story/EventDriver.h"
#include "story/EventStartMessage.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Common::Event::EventScreen;

using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::UI::MessageWindow;
using Kind = TutorialPlayer::TutorialKind;

// The store as the app runs it, played by pointer events at the targets' screen points on the
// fake clock; the talk events it starts and every sale are written down.
class StoreScenePlayTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SellingItemSortButton::ResetDefaultSort();
        sink = engine::GameObject::Create("Sink");
        engine::GameObject::DontDestroyOnLoad(sink);
        MessageSystem::Receive<EventStartMessage>()
            .Subscribe([this](const EventStartMessage& m) { events.push_back(m.EventId); })
            .AddTo(sink);
        MessageSystem::Receive<SalesMessage>()
            .Subscribe([this](const SalesMessage& m) { sales.push_back(m); })
            .AddTo(sink);
    }

    // The store of a new game, entered from another scene as the player-select scene does.
    void EnterFirstGame() {
        Start("MenuScene");
        ASSERT_TRUE(StepUntilShown("MenuScene"));
        Korvane::Scripts::Scenes::Main::SaveUtility::OnStartGame();
        StoreSceneManager::InitializeParameter first;
        first.IsFirstGame = true;
        ASSERT_TRUE(shell_test::SceneLoader::Load(shell_test::SceneLoader::SceneName::StoreScene, first, 0));
        ASSERT_TRUE(StepUntilShown("StoreScene"));
    }

    // Plays talk events like a player until `done`.
    template <class Pred>
    bool PlayUntil(Pred done, int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!story_test::DriveEventOnce([this](const engine::Component* c) { TapAnything(c); },
                                            [this](int n) { Step(n); }))
                Step();
        }
        return done();
    }
    MessageWindow* OpenDialog() {
        MessageWindow* dialog = Find<MessageWindow>();
        return dialog && dialog->windowController()->IsOpened() ? dialog : nullptr;
    }
    MessageWindow* NextDialog() {
        PlayUntil([this] { return OpenDialog() != nullptr; });
        return OpenDialog();
    }
    void Answer(const Korvane::Scripts::UI::CustomButton* button) {
        Tap(button);
        rt->StepUntil([this] { return !Find<MessageWindow>(); }, 60);
    }
    bool NoEventPlays() { return !EventScreen::Instance() || EventScreen::Instance()->PendingCount() == 0; }

    // A world object where the main camera shows it, or a screen element where its canvas does.
    engine::Vector2 PointOf(const engine::Component* c) {
        if (!engine::Canvas::FindFor(c->gameObject())) {
            const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(c->transform()->position());
            return {at.x, at.y};
        }
        return ScreenOf(c);
    }
    void TapAnything(const engine::Component* c) {
        const engine::Vector2 at = PointOf(c);
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    ItemTable* Table(int id) {
        for (ItemTable* t : engine().scenes().FindObjectsByType<ItemTable>())
            if (t->TableId() == id) return t;
        return nullptr;
    }
    SellingItemListCellButton* CellOf(int itemId) {
        for (auto* b : engine().scenes().FindObjectsByType<SellingItemListCellButton>())
            if (b->gameObject()->activeInHierarchy() && b->itemData().Id() == itemId) return b;
        return nullptr;
    }
    int Count(const std::string& eventId) const { return static_cast<int>(std::count(events.begin(), events.end(), eventId)); }

    engine::GameObject* sink = nullptr;
    std::vector<std::string> events;
    std::vector<SalesMessage> sales;
};

TEST_F(StoreScenePlayTest, AFirstGameFromAnEmptyFolderPlaysTheOpeningPutsItemOneOnTableOneAndSellsIt) {
    EnterFirstGame();
    // No tab bar of its own: the opening story plays first, then the guide question.
    MessageWindow* dialog = NextDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"story_1"});
    EXPECT_EQ(dialog->messageLabel()->text(), Korvane::StringExtensions::Localized("Tutorial/Confirm"));
    Answer(dialog->actionButton());

    // The select tutorial plays and leaves the pointer on table 1.
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::SelectSellingItem) && NoEventPlays(); }));
    EXPECT_EQ(Count("tutorial_1"), 1);
    ItemTable* table = Table(1);
    ASSERT_NE(table, nullptr);
    TapAnything(table);
    SellingItemSelectWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        window = Find<SellingItemSelectWindow>();
        return window && window->windowController()->IsOpened() && CellOf(1);
    }, 60));
    // A first tap frames item 1, the second puts it on the table: all 5 units.
    TapAnything(CellOf(1));
    ASSERT_TRUE(CellOf(1)->IsFramed());
    Step(5);
    TapAnything(CellOf(1));
    rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
    EXPECT_EQ(Save::StoreTables().GetItem(1), std::make_pair(1, 5));
    EXPECT_EQ(Save::Items().GetStock(1), 0);

    // The waiting tutorial follows at once; its end brings a visitor, and visits go on until
    // item 1 has sold three times, which brings the quest tab's tutorial.
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::WaitSellingItem) && NoEventPlays(); }));
    EXPECT_EQ(Count("tutorial_2"), 1);
    ASSERT_TRUE(PlayUntil([] { return Save::Items().GetSoldCount(1) >= 3; }, 60 * 240));
    ASSERT_TRUE(PlayUntil([this] { return Count("tutorial_19") == 1 && NoEventPlays(); }));
    EXPECT_FALSE(sales.empty());
    for (const SalesMessage& m : sales) EXPECT_EQ(m.TableId, 1);
    // Each sale's coins collect themselves: what is pending is below a coin, or on coins still out.
    Step(60 * 4);
    int pending = 0;
    for (const SalesMessage& m : sales) pending += m.Sales.Money.IntValue() % 10;
    for (auto* coin : engine().scenes().FindObjectsByType<Coins::SalesCoinController>())
        pending += coin->SalesCoin()->GetValue().IntValue();
    EXPECT_LE(Save::SalesHolder().GetCollectableMoneyAmount().IntValue(), pending);
    EXPECT_GT(Save::Store().GetMoney().IntValue(), 0);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreScenePlayTest, AReturningPlayerSeesTheAwaySaleOnceWithTheNameEscapedThenBuysATable) {
    TutorialPlayer::DisableTutorials();
    Save::Log().SetNotificationRequested(true);
    Save::Player().SetName("<b>Mia</b>");
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(5000));
    Save::Items().SetStock(1, 10);
    StoreSaveUtility::SetTableItemFromStorage(1, 1, 10);
    StoreSaveUtility::StartBackgroundSale();
    ASSERT_TRUE(Save::BackgroundSale().IsStarted());
    clock().Advance(engine::TimeSpan::FromHours(2));
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));

    MessageWindow* dialog = NextDialog();
    ASSERT_NE(dialog, nullptr);
    const std::string text = dialog->messageLabel()->text();
    EXPECT_NE(text.find(engine::EscapeRichText("<b>Mia</b>")), std::string::npos) << text;
    const auto fromAway = [this] {
        return std::count_if(sales.begin(), sales.end(), [](const SalesMessage& m) { return m.TableId == 0; });
    };
    // The away sale's pick-ups wait for the dialog.
    EXPECT_EQ(fromAway(), 0);
    Answer(dialog->okButton());
    EXPECT_EQ(fromAway(), 1);
    EXPECT_EQ(Save::StoreTables().GetItem(1).second, 0);  // everything sold while away
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());

    // The adviser's menu, its table upgrade, one table bought: the second table shows.
    auto* adviser = Find<StoreAdviser>();
    ASSERT_NE(adviser, nullptr);
    Step(5);
    TapAnything(adviser);
    ASSERT_TRUE(rt->StepUntil([&] { return adviser->IsWindowOpen(); }, 30));
    engine::GameObject* upgradeButton = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<Korvane::Scripts::UI::CustomButton>())
            if (b->gameObject()->name() == "TableUpgradeButton" && b->gameObject()->activeInHierarchy())
                upgradeButton = b->gameObject();
        return upgradeButton != nullptr;
    }, 30));
    Step(10);
    TapAnything(upgradeButton->transform());
    TableUpgradeWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        window = Find<TableUpgradeWindow>();
        return window && window->windowController()->IsOpened();
    }, 30));
    const int money = Save::Store().GetMoney().IntValue();
    ASSERT_FALSE(Table(2)->gameObject()->activeSelf());
    TapAnything(window->tableUpgradeButton());
    EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), 2);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money - 300);
    EXPECT_TRUE(Table(2)->gameObject()->activeSelf());
    EXPECT_EQ(window->upgradeText()->text(), "2 -> 3");
    EXPECT_EQ(fromAway(), 1);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
