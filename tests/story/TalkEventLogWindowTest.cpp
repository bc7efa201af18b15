/*
 * Checks the window that lists the messages of a talk event. One test plays real messages so that
 * the player's log fills itself, and compares each row with what was played; the other builds a
 * log of 40 lines by hand to see where the list opens and how few cells it makes. Both end by
 * closing the window with a tap and confirm its removal through a reference that turns false when
 * the object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/ListScroller.h"
#include "foundation/SpriteManager.h"
#include "story/controls/ShowingMessage.h"
#include "story/log/TalkEventLogWindow.h"
#include "story/player/TalkEvent.h"
#include "story/script/TalkEventCharacterAssetManager.h"
#include "story/StoryFixture.h"

namespace story_test {
namespace {

using Korvane::Marquet::TalkEventControls::ShowingMessage;
using Korvane::Vellicor::TalkEvent;
using Korvane::Vellicor::TalkEventCharacterAssetManager;
using Korvane::Vellicor::TalkEventLog;
using Korvane::Vellicor::TalkEventLogListCell;
using Korvane::Vellicor::TalkEventLogWindow;
using Sign = ShowingMessage::Sign;

class TalkEventLogWindowTest : public StoryFixture {
protected:
    // Plays the messages to their end; the player's log then holds them.
    void Play(const std::vector<std::shared_ptr<ShowingMessage>>& messages) {
        // Keeps the order of the messages, which is the order the log and the rows are compared
        // in.
        TalkEvent::ControlList list(messages.begin(), messages.end());
        auto play = player()->PlayAsync(std::make_shared<const TalkEvent>(list), {});
        // A fatal failure here leaves this helper but not the calling test, so the caller checks
        // the size of the log itself.
        ASSERT_TRUE(Drive(play));
    }
    // Returns the cells the scroller has made active, not the whole list; the cast relies on this
    // list using one cell type.
    std::vector<TalkEventLogListCell*> Shown(TalkEventLogWindow* window) {
        std::vector<TalkEventLogListCell*> out;
        for (auto* cell : window->list()->scroller()->activeCellViews()) out.push_back(static_cast<TalkEventLogListCell*>(cell));
        return out;
    }
};

TEST_F(TalkEventLogWindowTest, ListsThePlaysMessagesWithNameAboveMessageAndTheFaceForTheLog) {
    const auto* tiffle = TalkEventCharacterAssetManager::Instance().GetCharacter("ティッフル");
    ASSERT_NE(tiffle, nullptr);
    const auto* face = tiffle->GetEmotionPattern("2");
    ASSERT_NE(face, nullptr);
    auto withLogFace = std::make_shared<ShowingMessage>("Tiffle", "A face for the log only", tiffle->GetDefaultEmotion(),
                                                        Sign::None, "");
    // The message now carries two faces, the default one it was built with and this one, and the
    // row must show this one.
    withLogFace->SetEmotionPatternForLog(face);
    // The third message has neither name nor emotion, and its text holds markup signs that must
    // reach the label unchanged.
    Play({std::make_shared<ShowingMessage>("Tiffle", "Welcome!", tiffle->GetDefaultEmotion(), Sign::None, ""), withLogFace,
          std::make_shared<ShowingMessage>("", "The narrator has no name <b>&</b> no face", nullptr, Sign::None, "")});
    ASSERT_EQ(player()->MessageLog().Units().size(), 3u);

    TalkEventLogWindow* window = TalkEventLogWindow::Open(canvas->transform(), player()->MessageLog());
    Step(10);
    ASSERT_TRUE(window->windowController()->IsOpened());
    const auto cells = Shown(window);
    // Stops here on a wrong count, since the loop below indexes `cells` by the rows.
    ASSERT_EQ(cells.size(), 3u);
    struct Row {
        std::string name;
        std::string message;
        const Korvane::Vellicor::TalkEventCharacter::EmotionPattern* face;
    };
    const std::vector<Row> rows{{"Tiffle", "Welcome!", tiffle->GetDefaultEmotion()},
                                {"Tiffle", "A face for the log only", face},
                                {"", "The narrator has no name <b>&</b> no face", nullptr}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        TalkEventLogListCell* cell = cells[i];
        EXPECT_EQ(cell->nameLabel()->text(), rows[i].name);
        // An empty name hides the label's object instead of leaving a blank label in the row.
        EXPECT_EQ(cell->nameLabel()->gameObject()->activeSelf(), !rows[i].name.empty());
        EXPECT_EQ(cell->messageLabel()->text(), rows[i].message);
        EXPECT_EQ(cell->faceImage()->gameObject()->activeSelf(), rows[i].face != nullptr);
        if (rows[i].face) {
            EXPECT_EQ(cell->faceImage()->sprite(), Korvane::Scripts::Utility::SpriteManager::GetSprite(rows[i].face->BasePath()));
        }
        EXPECT_FLOAT_EQ(cell->rectTransform()->rect().height, TalkEventLogListCell::Height);
        if (i > 0) {
            // Height grows upwards, so a later row must have the smaller y.
            EXPECT_LT(cell->transform()->position().y, cells[i - 1]->transform()->position().y) << "oldest on top";
        }
    }
    // The window keeps its own copy: a new play clears the player's log, not the list.
    player()->ClearLog();
    EXPECT_EQ(window->list()->Units().size(), 3u);

    // Needed because `window` itself cannot be tested once its object has been destroyed.
    engine::Ref<TalkEventLogWindow> ref(window);
    Tap(window->closeButton());
    Step(10);
    EXPECT_FALSE(ref) << "the close button closes and removes the window";
}

TEST_F(TalkEventLogWindowTest, ALongLogOpensOnTheNewestAndMakesCellsOnlyForTheRowsInView) {
    TalkEventLog log;
    for (int i = 1; i <= 40; ++i) log.Add({engine::Format("Speaker {0}", i), engine::Format("Line {0}", i), Sign::None, nullptr});
    engine::Ref<TalkEventLogWindow> window(TalkEventLogWindow::Open(canvas->transform(), log));
    Step(10);
    engine::ListScroller* scroller = window->list()->scroller();
    EXPECT_EQ(scroller->numberOfCells(), 40);
    // 1 is the far end of the scroll range, so the list opens on its last row without being
    // scrolled.
    EXPECT_FLOAT_EQ(scroller->normalizedScrollPosition(), 1);
    EXPECT_EQ(scroller->endDataIndex(), 39);
    const auto cells = Shown(window.get());
    ASSERT_FALSE(cells.empty());
    // Far fewer cells than the 40 entries: rows out of view have none.
    EXPECT_LT(cells.size(), 8u);
    EXPECT_EQ(cells.back()->messageLabel()->text(), "Line 40");

    // A tap beside the window closes it too; more taps do no more.
    const engine::Vector2 beside{5, 5};
    // The point is fixed, so the later taps still arrive at the same spot while the window is
    // closing or already gone.
    for (int i = 0; i < 3; ++i) {
        engine::EventSystem::Current().InjectPointer(beside, true);
        Step();
        engine::EventSystem::Current().InjectPointer(beside, false);
        Step();
    }
    Step(10);
    EXPECT_FALSE(window);
}

} // namespace
} // namespace story_test
