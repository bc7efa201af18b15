/*
 * Exercises the interior shop from the tap on a piece to the picture drawn in the store. The
 * window's buttons take their state from the master table, the store's rank and the save's bought,
 * new and chosen records; a purchase or choice writes those records, and the pieces standing in
 * the store follow. The fixture loads the shipped table first and writes the save afterwards, with
 * rank 2 and exactly 5000 money. Sounds, vibrations and errors are recorded by the test
 * environment, so tests empty those records before the step they want to measure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/Money.h"
#include "data/rules/StoreRank.h"
#include "data/save/Save.h"
#include "engine/device/HapticPreset.h"
#include "engine/device/IHaptics.h"
#include "engine/device/RecordingHaptics.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/InteriorTab.h"
#include "foundation/ui/MessageWindow.h"
#include "store/StoreScreenFixture.h"
#include "store/interiors/InteriorButton.h"
#include "store/interiors/InteriorChangeMessage.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/interiors/InteriorTemplates.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::MasterData::Types::InteriorCategory;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::StoreRank;

// The game's 24 interiors: per category piece 1 free at rank 1, pieces 2 to 6 for money from
// ranks 2, 3, 4, 6 and 7 (wallpaper 2 costs 1500).
class InteriorTest : public store_testing::StoreScreenFixture {
protected:
    void SetUp() override {
        StoreScreenFixture::SetUp();
        CopyShipped("MasterData/interior_list.asset");
        // The store's pictures, so the pieces show which one they draw.
        const auto raw = rt->dataDir() / "content" / "Images" / "Raw";
        // The folder has to exist before the copies below, which take just the files whose names
        // begin with store_.
        std::filesystem::create_directories(raw);
        for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(MARQUET_SOURCE_ASSETS) / "Images/Raw"))
            if (f.path().filename().string().rfind("store_", 0) == 0) std::filesystem::copy(f.path(), raw / f.path().filename());
        // The reset comes after the table file is in place, so that the next read takes its rows.
        // The save records are written after NextStart, as they belong to the start it makes.
        MD::Reset();
        NextStart();
        // As a new game leaves them: the free pieces bought.
        for (const auto& row : MD::Interior().GetAllData())
            if (row.Price().IntValue() <= 0) Save::StoreInteriors().SetBoughtFlag(row.Id(), true);
        Save::Store().SetRank(StoreRank(2));
        // Taking away the whole balance first makes it exactly 5000, whatever the start gave.
        Save::Store().SubtractMoney(Save::Store().GetMoney());
        Save::Store().AddMoney(Money(5000));
        InteriorTemplates::Register();
        Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(
            Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind::Interior);
        Step();
    }

    // Returns once twelve frames have passed, so the window has had time to open before a test
    // taps in it. A test that opens several windows closes each before the next.
    InteriorListWindow* OpenWindow(InteriorCategory category = InteriorCategory::WallPaper) {
        InteriorListWindow* window = InteriorListWindow::Create(nullptr);
        window->Open(category);
        Step(12);
        return window;
    }
    // Gives a reference to the table's own row, which lets a test compare addresses to see which
    // piece a button holds. A missing row throws, so a wrong number stops the test instead of
    // handing back some other piece.
    static const Korvane::Scripts::MasterData::InteriorData& Row(InteriorCategory category, int no) {
        for (const auto& row : MD::Interior().GetAllData())
            if (row.Category() == category && row.No() == no) return row;
        throw std::logic_error("no such interior");
    }
    // Piece numbers start at 1 and the buttons at 0, so piece 2 is at index 1. A number outside
    // the buttons throws through at().
    static InteriorButton* ButtonOf(InteriorListWindow* window, int no) { return window->buttons().at(static_cast<size_t>(no - 1)).get(); }
    // The cast to a reference throws if the registered haptics are not the recording ones.
    engine::RecordingHaptics& Haptics() {
        return dynamic_cast<engine::RecordingHaptics&>(engine().Service<engine::IHaptics>());
    }
    // The price is hidden through the node that holds the label, so that node is asked and not the
    // label itself.
    static bool PriceShown(InteriorButton* b) { return b->priceLabel()->transform()->parent()->gameObject()->activeSelf(); }
};

TEST_F(InteriorTest, EachPieceShowsLockedOfferedOwnedOrInUseByRankPriceAndRecord) {
    struct Case {
        const char* name;
        int rank;
        int no;
        bool bought;
        bool locked, price, check;
    };
    const Case cases[] = {
        {"the free piece in use", 1, 1, true, false, false, true},
        {"a free piece is never locked, even at rank 0", 0, 1, false, false, false, true},
        {"offered at its rank", 2, 2, false, false, true, false},
        {"locked below its rank", 2, 3, false, true, false, false},
        {"a rank far beyond the table", 99, 6, false, false, true, false},
        {"bought on a locked piece by a save from elsewhere", 1, 6, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::Store().SetRank(StoreRank(c.rank));
        // The flag is written in both directions because records last from case to case: the first
        // case buys piece 1 and the second takes it back. Piece 1 still has its check there, since
        // the check follows the chosen number, not the bought flag. In the last case ownership
        // outweighs rank: piece 6 needs rank 7, yet at rank 1 it shows neither lock nor price.
        Save::StoreInteriors().SetBoughtFlag(Row(InteriorCategory::WallPaper, c.no).Id(), c.bought);
        InteriorListWindow* window = OpenWindow();
        InteriorButton* b = ButtonOf(window, c.no);
        EXPECT_EQ(b->lockedNode()->activeSelf(), c.locked);
        EXPECT_EQ(PriceShown(b), c.price);
        EXPECT_EQ(b->check()->activeSelf(), c.check);
        if (c.locked) {
            EXPECT_FALSE(b->newMark()->gameObject()->activeSelf());
        }
        // Closing and a few frames clear this window away before the next case opens its own under
        // a new rank.
        window->Close();
        Step(5);
    }
}

TEST_F(InteriorTest, BuyingPutsThePieceInTheStoreAtOnceAndMovesTheCheckWithAPop) {
    // The pieces are built before the purchase, so the later sprite check shows that a standing
    // piece changes its picture.
    auto pieces = InteriorTemplates::BuildPieces(canvas->transform(), {});
    Step();
    EXPECT_EQ(pieces.wallPaper->spriteRenderer()->sprite()->name(), "store_wall_1");
    InteriorListWindow* window = OpenWindow();
    InteriorButton* offered = ButtonOf(window, 2);
    // Reading the effects also empties their record, so the read at the end holds just the sounds
    // made from here on.
    Effects();
    Tap(offered->button());
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The check is still popping right after this tap, which the scale above 1 shows; the 20
    // frames further down let it settle at 1.
    Tap(dialog->actionButton(), 1);
    const auto& row = Row(InteriorCategory::WallPaper, 2);
    EXPECT_TRUE(Save::StoreInteriors().GetBoughtFlag(row.Id()));
    // 5000 less the price of 1500 leaves 3500.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 5000 - row.Price().IntValue());
    EXPECT_EQ(Save::StoreInteriors().GetWallpaper(), 2);
    EXPECT_EQ(pieces.wallPaper->spriteRenderer()->sprite()->name(), "store_wall_2") << "without reloading the scene";
    EXPECT_TRUE(offered->check()->activeSelf());
    EXPECT_GT(offered->check()->transform()->localScale().x, 1.0f) << "the check pops";
    EXPECT_FALSE(ButtonOf(window, 1)->check()->activeSelf());
    EXPECT_FALSE(PriceShown(offered));
    Step(20);
    EXPECT_FLOAT_EQ(offered->check()->transform()->localScale().x, 1.0f);
    const auto effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "org_se_pay@1.00"), effects.end());
}

TEST_F(InteriorTest, TooLittleMoneyTellsSoWithoutADialogAndADialogAnsweredLateChecksAgain) {
    Save::Store().SubtractMoney(Money(4000));  // 1000 left, the piece costs 1500
    InteriorListWindow* window = OpenWindow();
    Effects();
    Tap(ButtonOf(window, 2)->button());
    // The refusal comes as a passing message, so no window may be waiting for an answer.
    EXPECT_EQ(Find<Korvane::Scripts::UI::MessageWindow>(), nullptr);
    EXPECT_NE(Find<Korvane::Scripts::Scenes::Common::InstantMessage>(), nullptr);
    EXPECT_EQ(Effects(), std::vector<std::string>{"org_se_error@0.50"});
    Step(60);

    // Enough when asked, spent before the answer: nothing is bought.
    Save::Store().AddMoney(Money(1000));
    Tap(ButtonOf(window, 2)->button());
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The balance was 2000 when the dialog opened, enough for 1500, and is 1000 when the answer
    // comes. The purchase has to compare again at the answer; relying on the first comparison
    // would sell the piece for money that is gone.
    Save::Store().SubtractMoney(Money(1000));
    Effects();
    Tap(dialog->actionButton(), 1);
    EXPECT_FALSE(Save::StoreInteriors().GetBoughtFlag(Row(InteriorCategory::WallPaper, 2).Id()));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 1000);
    EXPECT_EQ(Save::StoreInteriors().GetWallpaper(), 1);
    const auto effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "org_se_error@0.50"), effects.end());
}

TEST_F(InteriorTest, TheLockedCoverTakesTheTapAndNothingHappens) {
    InteriorListWindow* window = OpenWindow();
    InteriorButton* locked = ButtonOf(window, 3);
    // Piece 3 needs rank 3 and the store has rank 2.
    ASSERT_TRUE(locked->lockedNode()->activeSelf());
    EXPECT_EQ(locked->rankLabel()->text(), Korvane::StringExtensions::Localized("InteriorButton/RequiredRank", 3));
    Effects();
    // The tap goes to the cover's own image, not the button beneath it. An empty effect record
    // shows that not even the error sound plays.
    Tap(locked->lockedNode()->GetComponent<engine::Image>());
    EXPECT_EQ(Find<Korvane::Scripts::UI::MessageWindow>(), nullptr);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(InteriorTest, TappingThePieceInUseRepeatsSoundVibrationAndMessageAndTheFurnitureDrops) {
    auto pieces = InteriorTemplates::BuildPieces(canvas->transform(), {});
    Step();
    // The resting height is read before any tap, as the measure for both the drop and its end.
    const float restY = pieces.furniture->transform()->localPosition().y;
    int changes = 0;
    auto sub = Korvane::Scripts::Scenes::Main::MessageSystem::Receive<InteriorChangeMessage>().Subscribe(
        [&changes](const InteriorChangeMessage&) { ++changes; });
    InteriorListWindow* window = OpenWindow(InteriorCategory::Furniture);
    Haptics().Clear();
    Effects();
    // Piece 1 is already in use, so neither tap changes the record. Each must still send one
    // change message and give one vibration, which is why both counts equal k.
    for (int k = 1; k <= 2; ++k) {
        Tap(ButtonOf(window, 1)->button(), 1);
        EXPECT_EQ(changes, k);
        EXPECT_EQ(Haptics().Played().size(), static_cast<size_t>(k));
        EXPECT_GT(pieces.furniture->transform()->localPosition().y, restY) << "it drops in again";
        // Twelve frames let the drop finish, so the second round again starts from rest.
        Step(12);
        EXPECT_FLOAT_EQ(pieces.furniture->transform()->localPosition().y, restY);
    }
    EXPECT_EQ(Save::StoreInteriors().GetFurniture(), 1);
    auto effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "org_se_ok@1.00"), 2);

    // An unowned furniture does not drop, even when bought through the dialog.
    Tap(ButtonOf(window, 2)->button(), 1);
    // Tapping a piece not yet owned asks first, so the furniture stays at rest. After the purchase
    // its picture changes to piece 2 and the height is still the same.
    EXPECT_FLOAT_EQ(pieces.furniture->transform()->localPosition().y, restY);
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->actionButton(), 1);
    EXPECT_FLOAT_EQ(pieces.furniture->transform()->localPosition().y, restY);
    EXPECT_EQ(pieces.furniture->spriteRenderer()->sprite()->name(), "store_furniture_2");
    // The callback holds the local counter by reference, so the subscription ends before the
    // counter does.
    sub.Dispose();
}

TEST_F(InteriorTest, TabsSwitchCategoriesAndAPieceLosesItsNewFlagOnlyWhenShownUnlocked) {
    InteriorListWindow* window = OpenWindow();
    EXPECT_TRUE(ButtonOf(window, 2)->newMark()->gameObject()->activeSelf()) << "the opening category shows its marks";
    // Showing an unlocked piece clears its saved flag at once, while the mark on the button stays
    // for this showing. A test of the mark alone would miss that the record has already changed.
    EXPECT_FALSE(Save::StoreInteriors().IsNew(Row(InteriorCategory::WallPaper, 2).Id()));
    const auto& floor2 = Row(InteriorCategory::Floor, 2);
    const auto& floor3 = Row(InteriorCategory::Floor, 3);
    // The floor category has not been shown yet, so its flags are untouched by the window's
    // opening.
    ASSERT_TRUE(Save::StoreInteriors().IsNew(floor2.Id()));
    Korvane::Scripts::UI::InteriorTab* floorTab = nullptr;
    for (auto* tab : window->tabs())
        if (tab->category() == InteriorCategory::Floor) floorTab = tab;
    ASSERT_NE(floorTab, nullptr);
    Tap(floorTab->button());
    // The same button now holds another category's row, recognised by its address.
    EXPECT_EQ(ButtonOf(window, 2)->interior(), &floor2);
    EXPECT_TRUE(ButtonOf(window, 2)->newMark()->gameObject()->activeSelf());
    EXPECT_FALSE(Save::StoreInteriors().IsNew(floor2.Id())) << "seen";
    EXPECT_TRUE(Save::StoreInteriors().IsNew(floor3.Id())) << "locked: not seen";

    window->Close();
    Step(5);
    // At rank 2 floor piece 3 was locked and kept its flag, so rank 3 brings its mark out. Piece 2
    // was seen in the earlier window and has none.
    Save::Store().SetRank(StoreRank(3));
    window = OpenWindow(InteriorCategory::Floor);
    EXPECT_TRUE(ButtonOf(window, 3)->newMark()->gameObject()->activeSelf()) << "shown new once its rank is reached";
    EXPECT_FALSE(ButtonOf(window, 2)->newMark()->gameObject()->activeSelf());
}

TEST_F(InteriorTest, AChosenNumberWithoutARowDrawsPieceOneOnceReportedAndNoCheck) {
    // The table's numbers end at 6, so no floor has the number 9.
    Save::StoreInteriors().SetFloor(9);
    auto pieces = InteriorTemplates::BuildPieces(canvas->transform(), {});
    Step();
    EXPECT_EQ(pieces.floor->spriteRenderer()->sprite()->name(), "store_floor_1");
    EXPECT_EQ(pieces.wallPaper->spriteRenderer()->sprite()->name(), "store_wall_1");
    EXPECT_EQ(pieces.mat->spriteRendererTop()->sprite()->name(), "store_mat_1_top");
    EXPECT_EQ(pieces.mat->spriteRendererBottom()->sprite()->name(), "store_mat_1_bottom");
    EXPECT_EQ(pieces.furniture->spriteRenderer()->sprite()->name(), "store_furniture_1");
    // The missing row is reported once. TakeErrors also empties the list, so the loops that follow
    // fail on any further report.
    EXPECT_EQ(rt->TakeErrors().size(), 1u);
    EXPECT_EQ(Save::StoreInteriors().GetFloor(), 9) << "the record keeps it";
    for (auto& e : rt->errors()) ADD_FAILURE() << e;
    InteriorListWindow* window = OpenWindow(InteriorCategory::Floor);
    // The check goes by the recorded number, and no button has 9. The piece drawn in its place is
    // not marked as chosen.
    for (const auto& b : window->buttons()) EXPECT_FALSE(b->check()->activeSelf());
    Save::StoreInteriors().SetFloor(3);
    // A valid number reaches the floor already standing, without building it again.
    EXPECT_EQ(pieces.floor->spriteRenderer()->sprite()->name(), "store_floor_3");
    for (auto& e : rt->TakeErrors()) ADD_FAILURE() << e;
}

TEST_F(InteriorTest, ACategoryWithFewerRowsThanButtonsHidesTheRest) {
    Write("MasterData/interior_list.asset",
          "id,no,category,price,name_ja,name_en,rank,icon_filename\n"
          "1,1,WallPaper,0,壁,Wall,1,icon_interior_wall_1\n"
          "2,2,WallPaper,100,壁2,Wall 2,1,icon_interior_wall_2\n");
    // Without the reset the table loaded in SetUp would still be in use.
    MD::Reset();
    NextStart();
    InteriorListWindow* window = OpenWindow();
    std::vector<bool> shown;
    for (const auto& b : window->buttons()) shown.push_back(b->gameObject()->activeSelf());
    // Two rows fill the first two of six buttons; the other four stay in the list but are
    // inactive.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
}

} // namespace
