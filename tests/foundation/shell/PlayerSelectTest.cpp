/*
 * Plays the choice of name and looks and the game clear screen through taps and typed text, and
 * checks what ends up in the save. PlayerNameTest tries the name rule on its own; the scene tests
 * start a scene through ShellFixture, wait until it is shown and then tap its buttons. The save
 * decides the route: with a gameplay count of 1 set beforehand, deciding leads straight back to
 * the menu, while without it a confirmation comes first and the store follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/rules/PlayerLooksType.h"
#include "engine/assets/AssetSystem.h"
#include "engine/device/DeviceServices.h"
#include "foundation/SpriteManager.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/ui/RichText.h"
#include "foundation/gameclear/GameClearSceneManager.h"
#include "foundation/playerselect/PlayerSelectWindow.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/ui/CanvasMessageWindow.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::PlayerLooksType;
using Korvane::Scripts::Scenes::GameClear::GameClearSceneManager;
using Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectWindow;
using Korvane::Scripts::UI::CanvasMessageWindow;

TEST(PlayerNameTest, TheCheckCountsUtf16UnitsAndRefusesLineBreaks) {
    struct Case {
        std::string text;
        bool acceptable;
        std::string fitted;
    };
    // The limit is 8 UTF-16 units. FitName takes line breaks out and cuts at the limit without
    // splitting a character: seven digits and a character of two units make 9, so the whole
    // character goes and 7 units remain. Tags count like any other text, which is why a name can
    // end in the middle of one.
    for (const Case& c : std::vector<Case>{
             {"", true, ""},
             {"Mia", true, "Mia"},
             {"12345678", true, "12345678"},
             {"123456789", false, "12345678"},
             {"あいうえおかきく", true, "あいうえおかきく"},
             {"あいうえおかきくけ", false, "あいうえおかきく"},
             // Outside the basic plane a character takes two units.
             {"\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E", true,
              "\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E"},
             {"1234567\xF0\x9F\x8D\x8E", false, "1234567"},
             {"Mi\na", false, "Mia"},
             {"Mi\r", false, "Mi"},
             {"<b>Mia</b>", false, "<b>Mia</"},
             {"<b>Mi</b>", false, "<b>Mi</b"},
         }) {
        SCOPED_TRACE(c.text);
        // Empty text passes this check; it is the decide button that stays hidden until there is
        // at least one character.
        EXPECT_EQ(PlayerSelectWindow::IsAcceptableName(c.text), c.acceptable);
        EXPECT_EQ(PlayerSelectWindow::FitName(c.text), c.fitted);
    }
}

class PlayerSelectTest : public shell_test::ShellFixture {
protected:
    PlayerSelectWindow* Open() {
        Start("PlayerSelectScene");
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_TRUE(StepUntilShown("PlayerSelectScene", 10));
        return Find<PlayerSelectWindow>();
    }
    void TypeInto(PlayerSelectWindow* window, const std::string& text) {
        // A field that already has the focus is not tapped again, so a second call carries on from
        // the text that is there.
        if (!window->inputField()->isFocused()) Tap(window->inputField());
        Type(text);
    }
    bool DecideShown(PlayerSelectWindow* window) { return window->decideButton()->gameObject()->activeSelf(); }
    CanvasMessageWindow* OpenedConfirm() {
        CanvasMessageWindow* confirm = nullptr;
        // Being found is not enough: the window must also have finished opening before it is
        // tapped. After 60 steps without that, the result is whatever the last try found, which
        // may be null, so callers check it.
        rt->StepUntil([&] {
            confirm = Find<CanvasMessageWindow>();
            return confirm && confirm->windowController()->IsOpened();
        }, 60);
        return confirm;
    }
};

TEST_F(PlayerSelectTest, DecideShowsOnlyWithALooksAndOneToEightCharacters) {
    PlayerSelectWindow* window = Open();
    EXPECT_EQ(window->selectedType().IntValue(), 0);
    EXPECT_FALSE(DecideShown(window));
    TypeInto(window, "Mia");
    // A name alone is not enough while the selected type is still 0.
    EXPECT_FALSE(DecideShown(window));
    Tap(window->type1Button());
    EXPECT_TRUE(DecideShown(window));
    EXPECT_FALSE(window->type1Button()->IsEnabled());
    // Gives the chosen figure time to grow to 1.1; the other one stays at 1.
    Step(10);
    EXPECT_NEAR(window->type1Node()->localScale().x, 1.1f, 1e-3);
    EXPECT_NEAR(window->type2Node()->localScale().x, 1.0f, 1e-3);

    // Typing appends: 3 + 5 characters reach the limit of 8 exactly.
    TypeInto(window, "Bakes");
    EXPECT_EQ(window->currentName(), "MiaBakes");
    // A ninth character, or a pasted line break, leaves the text as it was.
    TypeInto(window, "r");
    EXPECT_EQ(window->inputField()->text(), "MiaBakes");
    EXPECT_TRUE(DecideShown(window));
    // One key for each of the eight characters. The button goes away with the last of them
    // although the looks are still chosen.
    for (int i = 0; i < 8; ++i) engine::EventSystem::Current().SubmitKey(engine::Key::Backspace);
    Step();
    EXPECT_EQ(window->currentName(), "");
    EXPECT_FALSE(DecideShown(window));
    TypeInto(window, "A\nB");
    // A refused input is dropped as a whole: the field stays empty and does not get "AB", which is
    // what FitName would make of it.
    EXPECT_EQ(window->inputField()->text(), "");
}

// On a first game the confirmation comes first: cancel keeps everything as it was; confirming
// starts one game however often decide is tapped; markup in the name shows as typed.
TEST_F(PlayerSelectTest, AFirstGameConfirmsAndStartsOneGame) {
    PlayerSelectWindow* window = Open();
    Tap(window->type2Button());
    TypeInto(window, "<b>Mi</b");
    ASSERT_TRUE(DecideShown(window));
    Tap(window->decideButton());
    CanvasMessageWindow* confirm = OpenedConfirm();
    ASSERT_NE(confirm, nullptr);
    // The label holds rich text, so the name is looked for in the parsed plain text; had its tag
    // been taken as markup, it would be missing there.
    EXPECT_NE(engine::ParseRichText(confirm->messageLabel()->text(), 32).plainText.find("<b>Mi</b"), std::string::npos);
    Tap(confirm->cancelButton());
    rt->StepUntil([&] { return Find<CanvasMessageWindow>() == nullptr; }, 30);
    EXPECT_EQ(CurrentScene(), "PlayerSelectScene");
    EXPECT_EQ(window->currentName(), "<b>Mi</b");
    // The name typed so far stays in the field, but nothing of it has reached the save.
    EXPECT_EQ(Save::Player().GetName(), "");

    Step(5);
    Tap(window->decideButton());
    confirm = OpenedConfirm();
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->actionButton());
    // Decide is tapped once more right after confirming; the gameplay count of 1 below shows that
    // no second game came of it.
    Tap(window->decideButton());
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    EXPECT_EQ(Save::Player().GetName(), "<b>Mi</b");
    EXPECT_EQ(Save::Player().GetLooksType(), PlayerLooksType::Female);
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// From the menu (a game is running): the stored looks and name preselected without animation,
// a stored name the check refuses cut so an edit can pass, no confirmation, back to the menu.
TEST_F(PlayerSelectTest, FromTheMenuTheStoredChoiceShowsAndDecidingReturnsWithoutAConfirmation) {
    struct Case {
        int looks;
        std::string stored;
        int chosen;
        std::string shown;
    };
    // Stored looks other than 1 and 2, here 0 and 7, fall back to 2. Twelve letters are cut to the
    // first eight, and the name with two line breaks keeps its other six characters.
    for (const Case& c : std::vector<Case>{{1, "Mia", 1, "Mia"},
                                           {2, "Mia", 2, "Mia"},
                                           {0, "Mia", 2, "Mia"},
                                           {7, "Mia", 2, "Mia"},
                                           {1, "ABCDEFGHIJKL", 1, "ABCDEFGH"},
                                           {2, "Mi\nA\r<i>", 2, "MiA<i>"}}) {
        SCOPED_TRACE(c.stored);
        // The save is filled after the relaunch and before Open, since the window takes its
        // starting choice from it.
        Relaunch();
        Save::Log().SetGameplayCount(1);
        Save::Player().SetLooksType(PlayerLooksType(c.looks));
        Save::Player().SetName(c.stored);
        PlayerSelectWindow* window = Open();
        EXPECT_EQ(window->selectedType().IntValue(), c.chosen);
        // No steps are allowed for growing here, unlike after a tap: the stored choice has its
        // full size from the start.
        EXPECT_NEAR((c.chosen == 1 ? window->type1Node() : window->type2Node())->localScale().x, 1.1f, 1e-3);
        EXPECT_EQ(window->inputField()->text(), c.shown);
        // Showing a shortened name does not write it back; the save changes only once decide is
        // tapped.
        EXPECT_EQ(Save::Player().GetName(), c.stored);
        ASSERT_TRUE(DecideShown(window));
        Tap(window->decideButton());
        Step();
        EXPECT_EQ(Find<CanvasMessageWindow>(), nullptr);
        ASSERT_TRUE(StepUntilShown("MenuScene"));
        EXPECT_EQ(Save::Player().GetName(), c.shown);
        // Coming from the menu counts as no new game.
        EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    }
}

TEST_F(PlayerSelectTest, GameClearShowsTheEndingOfTheLooksAndOpensTheReviewEachTime) {
    // Only looks 1 have a picture of their own; 2 and the unknown values 0 and 7 share the second
    // one.
    for (const auto& [looks, picture] : std::vector<std::pair<int, std::string>>{
             {1, "ending_1.png"}, {2, "ending_2.png"}, {0, "ending_2.png"}, {7, "ending_2.png"}}) {
        Relaunch();
        Save::Player().SetLooksType(PlayerLooksType(looks));
        EXPECT_EQ(GameClearSceneManager::EndingPictureName(), picture);
    }
    Start("GameClearScene");
    ASSERT_TRUE(StepUntilShown("GameClearScene", 10));
    auto* manager = Find<GameClearSceneManager>();
    EXPECT_NE(manager->gameClearImage()->sprite(), nullptr);
    auto& review = dynamic_cast<engine::RecordingStoreReview&>(engine::StoreReview());
    // Each tap must open the product page again, so three taps count three times.
    for (int i = 0; i < 3; ++i) {
        Tap(manager->reviewButton());
        Step(5);
    }
    EXPECT_EQ(review.ProductPageCount(), 3);
    EXPECT_EQ(CurrentScene(), "GameClearScene");
    Tap(manager->returnButton());
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(PlayerSelectTest, AMissingEndingPictureLeavesTheSceneStanding) {
    // Without an empty cache a picture loaded by an earlier test could still be served, and the
    // missing file would go unnoticed.
    Korvane::Scripts::Utility::SpriteManager::ResetCashe();
    namespace fs = std::filesystem;
    const fs::path content = rt->dataDir() / "content";
    // The files are removed from a copy under the runtime's own data directory, so the real
    // content stays whole for other tests.
    fs::copy(engine::Assets().Root(), content, fs::copy_options::recursive);
    // Both formats go, so that neither can stand in for the other.
    for (const char* f : {"ending_2.svg", "ending_2.png"}) fs::remove(content / "Images" / "Raw" / f);
    engine::Assets().SetRoot(content);
    Start("GameClearScene");
    ASSERT_TRUE(StepUntilShown("GameClearScene", 10));
    Step(5);
    EXPECT_EQ(CurrentScene(), "GameClearScene");
}

} // namespace
