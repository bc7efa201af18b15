
/*
 * Walks through the letter, adviser, interior and store screens by taps and writes a picture of
 * each stage, once per language. Each test first puts the save into the state it wants, then
 * starts the scene, waits for windows to open and steps some frames before a picture. Besides the
 * pictures, the tests check a few states, such as the glow, the lock and the dance, and that the
 * runtime collected no errors. The app only draws; frames are stepped through the fixture's
 * runtime.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "data/master/types/InteriorCategory.h"
#include "engine/l10n/Localization.h"
#include "app/OffscreenShot.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/ui/InteriorTab.h"
#include "foundation/ui/WindowController.h"
#include "menu/MainMenu.h"
#include "store/StoreSceneFixture.h"
#include "store/adviser/AdviserMenuWindow.h"
#include "store/adviser/StoreAdviser.h"
#include "store/badges/BadgeCase.h"
#include "store/badges/BadgeEffectPlayer.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/interiors/StoreInteriorChoice.h"
#include "store/letters/LetterItemListCellButton.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterListCell.h"
#include "store/letters/LetterListWindow.h"
#include "store/letters/LetterPostButton.h"
#include "store/letters/LetterRecordListWindow.h"
#include "store/letters/LetterRecordWindow.h"
#include "store/letters/LetterWindow.h"
#include "store/OnResumeMessage.h"

namespace {

using namespace store_scene_testing;
using Korvane::Scripts::MasterData::Types::InteriorCategory;

// The letter windows, the adviser's menu, the interior window and the store's looks in the
// desktop window (offscreen), in each language. The pictures land in the test's working folder
// for a person to look at.
class LetterScreensTest : public StoreSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        // Comes after the fixture's setup, because it writes the language into the save as well as
        // into the localization.
        offscreen_shot::UseLanguage(GetParam());
        app = offscreen_shot::OffscreenApp(engine());
        // A continued game keeps its language; a first one would take the device's.
        Save::Log().SetGameplayCount(1);
        TutorialPlayer::DisableTutorials();
        for (Kind kind : {Kind::Letter, Kind::Interior, Kind::TableUpgrade, Kind::ItemBonus})
            TutorialPlayer::SetPlayed(kind);
        Save::Log().SetNotificationRequested(true);
        Save::Log().SetAdviserMenuOpened(true);
        Save::Log().SetOtherAppsRecommended(true);
        // Every achievement already shown: no banner over the windows.
        for (const auto& row : MD::Achievement().GetAllData()) Save::Achievements().SetCleared(row.Id(), true);
    }
    void TearDown() override {
        app.reset();
        StoreSceneFixture::TearDown();
    }

    void Shot(const std::string& name) {
        offscreen_shot::Write(*app, "screenshot-letters-" + name + "-" + GetParam() + ".png");
    }

    // Steps frames until a T is active and its WindowController reports opened, so a window still
    // on its way in is not returned. Gives null after maxFrames, which callers must check. If
    // several qualify in the same frame, the last one found wins.
    template <class T>
    T* Opened(int maxFrames = 90) {
        T* found = nullptr;
        rt->StepUntil([&] {
            for (auto* w : engine().scenes().FindObjectsByType<T>()) {
                auto* controller = w->template GetComponent<Korvane::Scripts::UI::WindowController>();
                if (w->gameObject()->activeInHierarchy() && controller && controller->IsOpened()) found = w;
            }
            return found != nullptr;
        }, maxFrames);
        return found;
    }
    // Returns the first active cell that already has a letter, or null after maxFrames. The letter
    // test passes over cells that are laid out but not yet filled. "First" is the order of the
    // search, not necessarily the top of the list.
    template <class Cell>
    Cell* FirstCell(int maxFrames = 60) {
        Cell* found = nullptr;
        rt->StepUntil([&] {
            for (auto* c : engine().scenes().FindObjectsByType<Cell>())
                if (c->gameObject()->activeInHierarchy() && c->letter() && !found) found = c;
            return found != nullptr;
        }, maxFrames);
        return found;
    }
    void Rank(int rank) { Save::Store().SetRank(Korvane::Scripts::Scenes::Common::StoreRank(rank)); }
    // An ASSERT leaves only the function it stands in, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OpenTheStore() {
        Start("StoreScene");
        ASSERT_TRUE(StepUntilShown("StoreScene"));
        Step(20);
    }

    std::unique_ptr<engine::sdl::SdlApp> app;
};

TEST_P(LetterScreensTest, TheMailboxALetterAndItsItemChoiceWithTheGlow) {
    // A second play: only the asked item glows.
    Save::Log().SetGameplayCount(2);
    Rank(3);
    // Letter 3 is posted as already read, 1 and 4 as new, so the list shows both kinds. The clock
    // moves on a second after each, so no two are posted at the same moment.
    for (int id : {1, 3, 4}) {
        Save::Letters().SetPosted(id, true);
        Save::Letters().SetNew(id, id != 3);
        clock().AdvanceSeconds(1);
    }
    const auto& asked = MD::Letter().GetData(1);
    const auto howToGet = MD::Item().GetData(asked.ItemId()).HowToGet();
    // Makes up to eight shop items visible that are obtained the same way as the asked one. Their
    // stock runs 0, 1, 2, 0, 1, 2, 0, 1, so the choice also holds items that are out of stock.
    int shown = 0;
    for (const auto* item : MD::Item().GetShopItems()) {
        if (item->HowToGet() != howToGet || shown == 8) continue;
        Save::Items().SetVisible(item->Id(), true);
        Save::Items().SetStock(item->Id(), shown % 3);
        ++shown;
    }
    // Comes after the loop, which may have given this very item a stock of 0; the asked item must
    // be visible and in stock to be chosen.
    Save::Items().SetVisible(asked.ItemId(), true);
    Save::Items().SetStock(asked.ItemId(), 2);
    ASSERT_NO_FATAL_FAILURE(OpenTheStore());

    auto* post = Find<LetterPostButton>();
    ASSERT_TRUE(post && post->gameObject()->activeInHierarchy());
    TapAnything(post->button());
    ASSERT_NE(Opened<LetterListWindow>(), nullptr);
    ASSERT_NE(FirstCell<LetterListCell>(), nullptr);
    Step(30);
    Shot("list");

    // Looks the cell up by letter id, since FirstCell could just as well return letter 3 or 4,
    // which may ask for another item.
    LetterListCell* cell = nullptr;
    for (auto* c : engine().scenes().FindObjectsByType<LetterListCell>())
        if (c->gameObject()->activeInHierarchy() && c->letter() && c->letter()->Id() == asked.Id()) cell = c;
    ASSERT_NE(cell, nullptr);
    TapAnything(cell->button());
    auto* letter = Opened<LetterWindow>();
    ASSERT_NE(letter, nullptr);
    Step(30);
    Shot("letter");

    TapAnything(letter->itemSelectButton());
    ASSERT_NE(Opened<LetterItemSelectWindow>(), nullptr);
    // The cells may appear some frames after the window has opened, so the search is repeated for
    // up to 60 frames.
    LetterItemListCellButton* glowing = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<LetterItemListCellButton>())
            if (b->gameObject()->activeInHierarchy() && b->itemData().Id() == asked.ItemId()) glowing = b;
        return glowing != nullptr;
    }, 60));
    EXPECT_TRUE(glowing->IsGlowing());
    TapAnything(glowing->button());
    Step(30);
    Shot("choice");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(LetterScreensTest, TheLetterRecordsFromTheMenuTabWithALetterAndItsThanks) {
    Rank(3);
    // Cleared letters are what the record list is filled from, so this test needs no posted
    // letters and no visit to the store.
    for (int id : {1, 2, 3, 4, 5, 6}) {
        Save::Letters().SetCleared(id, true);
        Save::Letters().SetNew(id, false);  // read before it was answered
    }
    Start("MenuScene");
    ASSERT_TRUE(StepUntilShown("MenuScene"));
    Step(20);
    auto* menu = Find<Korvane::Scripts::Scenes::Menu::MainMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu->letterButton());
    ASSERT_NE(Opened<LetterRecordListWindow>(), nullptr);
    LetterListCell* cell = FirstCell<LetterListCell>();
    ASSERT_NE(cell, nullptr);
    Step(30);
    Shot("records");
    Tap(cell->button());
    auto* record = Opened<LetterRecordWindow>();
    ASSERT_NE(record, nullptr);
    Step(30);
    Shot("record");
    // The switch happens within the record window, so some frames are stepped instead of waiting
    // for another window.
    Tap(record->switchButton());
    Step(30);
    Shot("record-thanks");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(LetterScreensTest, TheAdviserMenuAtRankOneWithTheInteriorsLocked) {
    Rank(1);
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(120));
    ASSERT_NO_FATAL_FAILURE(OpenTheStore());
    TapAnything(Find<StoreAdviser>());
    auto* menu = Opened<AdviserMenuWindow>();
    ASSERT_NE(menu, nullptr);
    // The lock depends on the rank set above; the next test uses rank 3 and can go on into the
    // interior window.
    EXPECT_TRUE(menu->interiorLockedNode()->activeInHierarchy());
    Step(30);
    Shot("adviser-rank1");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(LetterScreensTest, TheAdviserMenuAtRankThreeAndTheInteriorWindowPerTab) {
    Rank(3);
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(4800));
    // Index 1 is the second floor in the master data; buying it gives the floor tab a bought entry
    // among the others. The category must hold at least two rows.
    Save::StoreInteriors().SetBoughtFlag(MD::Interior().GetDataWithCategory(InteriorCategory::Floor)[1]->Id(), true);
    ASSERT_NO_FATAL_FAILURE(OpenTheStore());
    TapAnything(Find<StoreAdviser>());
    auto* menu = Opened<AdviserMenuWindow>();
    ASSERT_NE(menu, nullptr);
    Step(30);
    Shot("adviser-rank3");
    Tap(menu->interiorButton());
    auto* interiors = Opened<InteriorListWindow>();
    ASSERT_NE(interiors, nullptr);
    const std::pair<InteriorCategory, const char*> tabs[] = {{InteriorCategory::WallPaper, "wall"},
                                                             {InteriorCategory::Floor, "floor"},
                                                             {InteriorCategory::Mat, "mat"},
                                                             {InteriorCategory::Furniture, "furniture"}};
    for (const auto& [category, name] : tabs) {
        // Tabs are matched by category, not by position, so their order in the window does not
        // matter for the picture names.
        for (auto* tab : interiors->tabs())
            if (tab->category() == category) Tap(tab->button());
        Step(30);
        Shot(std::string("interiors-") + name);
    }
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(LetterScreensTest, TheStoreInItsChangedLooksWithTheBadgesShiningAndTheAdviserDancing) {
    Rank(7);
    // The new mark is cleared on each row before the filter, so no interior is left marked as new.
    // Only rows with No 4 are then bought and chosen, which changes the store's looks.
    for (const auto& row : MD::Interior().GetAllData()) {
        Save::StoreInteriors().SetNew(row.Id(), false);
        if (row.No() != 4) continue;
        Save::StoreInteriors().SetBoughtFlag(row.Id(), true);
        Korvane::Scripts::Scenes::Store::StoreInteriorChoice::Choose(row);
    }
    Save::Store().SetTableLevel(Korvane::Scripts::Scenes::Common::TableLevel(6));
    // The same number serves as table and item: table 3 sells item 3. The 40 pieces go into the
    // storage first, because the 20 for the table are taken from there.
    for (int table = 1; table <= 6; ++table) {
        Save::Items().SetStock(table, 40);
        Korvane::Scripts::Scenes::Store::StoreSaveUtility::SetTableItemFromStorage(table, table, 20);
    }
    Save::Store().SetFeverPoint(Korvane::Scripts::Scenes::Common::FeverPoint(1000));
    ASSERT_NO_FATAL_FAILURE(OpenTheStore());
    // Pausing the store keeps sales from changing the tables while frames are stepped for the
    // picture; the resume message below must follow before the fever can be started.
    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::OnPauseMessage{});
    Step(40);
    Shot("pieces");

    MessageSystem::Publish(Korvane::Scripts::Scenes::Store::OnResumeMessage{});
    auto* fever = Find<FeverButton>();
    ASSERT_NE(fever, nullptr);
    // The fever points were set before the scene started, but the button is enabled only some
    // frames later, and a tap before that would not count.
    ASSERT_TRUE(rt->StepUntil([fever] { return fever->feverButton()->IsEnabled(); }, 60));
    TapAnything(fever->feverButton());
    ASSERT_TRUE(PlayUntil([] { return StoreSaveUtility::IsFever(); }));
    // Events started along with the fever have to end first, so that nothing covers the store when
    // the dance is awaited.
    ASSERT_TRUE(PlayUntil([this] { return NoEventPlays(); }));
    auto* adviser = Find<StoreAdviser>();
    ASSERT_TRUE(rt->StepUntil([adviser] { return adviser->IsDancing(); }, 60));
    // The badges' band half way across them.
    auto* badges = Find<Korvane::Scripts::Scenes::Store::BadgeCase>();
    ASSERT_NE(badges, nullptr);
    const int shine = Korvane::Scripts::Scenes::Store::BadgeEffectPlayer::ShineLocation();
    // Reads the shine's position from the first badge's material after each frame. It moves in
    // steps and may never be exactly 0.5, hence a range; 60 * 3 frames leave time for the band to
    // come round.
    ASSERT_TRUE(rt->StepUntil([&] {
        const float at = badges->badgeImage(1)->material()->GetFloat(shine);
        return at > 0.45f && at < 0.6f;
    }, 60 * 3));
    // Asked again because up to 180 frames have passed since the dance was first seen, and the
    // picture must show both.
    EXPECT_TRUE(adviser->IsDancing());
    Shot("dance");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// Runs each test once per code; Shot puts the code into the file name, so the two runs do not
// overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Languages, LetterScreensTest, ::testing::Values("ja", "en"));

} // namespace
