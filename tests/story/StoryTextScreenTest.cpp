/*
 * Checks the reader that types pages of text, shows their pictures and ends by fading to black. A
 * play moves from typing to waiting for a click, on to the next page after a tap, and after the
 * last page through a finishing fade back to ready. The tests follow this through the state, the
 * page index and the count of visible characters, with taps, skips and cancels put in at chosen
 * frames. Plays are started without waiting, so their tasks move on only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "foundation/SpriteManager.h"
#include "story/script/TalkEventCharacterAssetManager.h"
#include "story/stage/StoryTextScreen.h"
#include "story/StoryFixture.h"

namespace story_test {
namespace {

using Korvane::Scripts::Scenes::Common::Event::StoryTextScreen;
using Korvane::Vellicor::TalkEventCharacterAssetManager;
using State = StoryTextScreen::State;
using Page = StoryTextScreen::Page;

class StoryTextScreenTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        reader = StoryTextScreen::Create(canvas->transform());
        Step();
    }
    // Gives the picture path of the character's default emotion, the form in which a page names
    // its pictures.
    static std::string Face(const char* character) {
        return TalkEventCharacterAssetManager::Instance().GetCharacter(character)->GetDefaultEmotion()->BasePath();
    }
    template <class P>
    int FramesUntil(P pred, int max = 600) {
        // Returns 0 if the condition holds already and -1 if it never does within `max` steps.
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            Step();
        }
        return -1;
    }
    int Visible() const { return reader->textLabel()->visibleCharacterCount(); }
    std::vector<float> PictureAlphas() const {
        std::vector<float> out;
        for (auto* image : reader->Pictures()) out.push_back(image->color().a);
        return out;
    }

    StoryTextScreen* reader = nullptr;
};

TEST_F(StoryTextScreenTest, PagesTypeOutWithTheirPicturesAndATapSpeedsUpWithoutTurning) {
    const std::string tiffle = Face("ティッフル"), bellamy = Face("ベラミー町長"), bram = Face("ブラム");
    auto play = reader->PlayAsync({{std::string(60, 'a'), {tiffle, bellamy}}, {std::string(60, 'b'), {}},
                                   {std::string(30, 'c'), {bram}}},
                                  {});
    // The first page is set up inside the call itself: no frame has run, yet the state is typing,
    // with no text visible and the pictures clear.
    ASSERT_EQ(reader->state(), State::Typing);
    EXPECT_EQ(reader->pageIndex(), 0);
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(PictureAlphas(), (std::vector<float>{0, 0}));
    // 60 characters x 0.016 s of progress time, which runs at twice the frame time: 0.48 s.
    EXPECT_NEAR(FramesUntil([&] { return reader->state() == State::WaitToClick; }), 29, 1);
    EXPECT_EQ(Visible(), 60);
    // The fade needs 30 frames and typing took about 29, so two more bring the pictures to full.
    Step(2);
    EXPECT_EQ(PictureAlphas(), (std::vector<float>{1, 1})) << "the pictures fade in over 0.5 s";
    ASSERT_EQ(reader->Pictures().size(), 2u);
    EXPECT_LT(reader->Pictures()[0]->transform()->localPosition().x, reader->Pictures()[1]->transform()->localPosition().x);

    // The page turns within the two frames of the tap, so the next tap still finds it typing.
    Tap(reader->tapArea());
    EXPECT_EQ(reader->pageIndex(), 1);
    EXPECT_EQ(PictureAlphas(), (std::vector<float>{1, 1})) << "a page without pictures keeps them";
    // A tap while typing speeds the page up, neither finishing nor turning it.
    Tap(reader->tapArea());
    EXPECT_TRUE(reader->IsSpedUp());
    EXPECT_EQ(reader->state(), State::Typing);
    EXPECT_GT(Visible(), 0);
    EXPECT_LT(Visible(), 60);
    const int rest = FramesUntil([&] { return reader->state() == State::WaitToClick; });
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 8) << "unhurried, the page would need 29 frames";
    EXPECT_EQ(reader->pageIndex(), 1);

    Tap(reader->tapArea());
    EXPECT_EQ(reader->pageIndex(), 2);
    EXPECT_FALSE(reader->IsSpedUp()) << "each page starts at the normal speed";
    ASSERT_EQ(reader->Pictures().size(), 1u);
    EXPECT_EQ(reader->Pictures()[0]->sprite(), Korvane::Scripts::Utility::SpriteManager::GetSprite(bram));
    // Counted while the two old pictures are still fading beside the new one, with inactive images
    // included. The later count is therefore lower by exactly those two.
    const std::size_t before = canvas->gameObject()->GetComponentsInChildren<engine::Image>(true).size();
    Step(40);
    EXPECT_EQ(canvas->gameObject()->GetComponentsInChildren<engine::Image>(true).size(), before - 2)
        << "the page's pictures replace the old ones, which fade out and go";

    ASSERT_EQ(reader->state(), State::WaitToClick);
    Tap(reader->tapArea());
    EXPECT_EQ(reader->state(), State::Finishing);
    EXPECT_FALSE(play.IsCompleted());
    // The tap has already run two frames, which is why they come off the 60 of the fade.
    const int fade = FramesUntil([&] { return play.IsCompleted(); });
    EXPECT_NEAR(fade, 60 - 2, 2) << "the final fade to black takes 1 s";
    EXPECT_FLOAT_EQ(reader->cover()->alpha(), 1);
    EXPECT_EQ(reader->state(), State::Ready);
    // Throws if the play ended in an error or a cancel, which being completed alone would not
    // show.
    play.GetResult();
}

TEST_F(StoryTextScreenTest, SkipEndsTheReadingOnceAndOnlyWhileReading) {
    struct Case {
        const char* name;
        std::vector<Page> pages;
        int skipAfterFrames;  // -1: no skip
        int lastPage;
    };
    // 200 characters take 96 frames, so a skip after 5 falls in the typing; "short" takes about 3,
    // so after 20 the page is waiting. With no pages the index stays at -1.
    const std::vector<Case> cases{
        {"skip while typing", {{std::string(200, 'a'), {}}, {"next", {}}}, 5, 0},
        {"skip once a page is out", {{"short", {}}, {"next", {}}}, 20, 0},
        {"no pages: straight to black", {}, -1, -1},
        {"a page with nothing to type is out at once", {{"", {}}}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryTextScreen* screen = StoryTextScreen::Create(canvas->transform());
        Step();
        // Before a play the button does nothing.
        screen->OnSkipButton();
        EXPECT_FALSE(screen->IsSkipped());
        auto play = screen->PlayAsync(c.pages, {});
        if (c.pages.size() == 1 && c.pages[0].Text.empty()) {
            // An empty page waits for its click as soon as the play starts, and still needs a tap
            // to be left.
            EXPECT_EQ(screen->state(), State::WaitToClick);
            screen->OnTap();
        }
        if (c.skipAfterFrames >= 0) {
            Step(c.skipAfterFrames);
            Tap(screen->skipButton());
            Tap(screen->skipButton());
            Tap(screen->skipButton());
        }
        const int frames = FramesUntil([&] { return play.IsCompleted(); }, 200);
        // A play that never ends gives -1, which would pass the upper bound below, so it is ruled
        // out first.
        ASSERT_GE(frames, 0);
        EXPECT_LE(frames, 62) << "one fade, however many presses";
        EXPECT_EQ(screen->pageIndex(), c.lastPage) << "no later page shows";
        EXPECT_FLOAT_EQ(screen->cover()->alpha(), 1);
        // Removed at once, so that the next case's screen does not share the canvas with this one
        // and its black cover.
        engine::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(StoryTextScreenTest, ACancelThrowsAndASecondPlayLeavesTheFirstAlone) {
    engine::CancellationTokenSource cancel;
    auto play = reader->PlayAsync({{"one page", {}}}, cancel.Token());
    auto second = reader->PlayAsync({{"other", {}}, {"pages", {}}}, {});
    // A play started during another completes straight away without showing anything; the text
    // checked below is still that of the first.
    EXPECT_TRUE(second.IsCompleted());
    Step(30);
    EXPECT_EQ(reader->textLabel()->text(), "one page");
    reader->OnTap();
    // Ten frames into a fade of 60, so the cancel arrives in the middle of it.
    Step(10);
    ASSERT_EQ(reader->state(), State::Finishing);
    cancel.Cancel();
    Step();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    EXPECT_FLOAT_EQ(reader->cover()->alpha(), 1) << "a cancelled fade jumps to black";

    engine::CancellationTokenSource early;
    StoryTextScreen* other = StoryTextScreen::Create(canvas->transform());
    Step();
    auto typing = other->PlayAsync({{std::string(100, 'x'), {}}}, early.Token());
    // The page needs 48 frames, so this cancel hits the typing and not the fade.
    Step(3);
    early.Cancel();
    Step();
    ASSERT_TRUE(typing.IsCompleted());
    EXPECT_THROW(typing.GetResult(), engine::OperationCanceledException);
}

} // namespace
} // namespace story_test
