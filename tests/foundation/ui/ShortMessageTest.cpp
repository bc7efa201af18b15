/*
 * Runs the two kinds of short message frame by frame and checks what shows at chosen moments. At
 * the default step of 1/60 s the frame counts are times: 12 frames are 0.2 s. The instant message
 * destroys itself when done, while the balloon is only deactivated and serves the next show, so
 * its tests put one balloon through several rounds. The balloon's task carries the outcome:
 * GetResult returns after a full show and throws after a cancelled one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/ui/DotMessageBalloon.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/UiKitTemplates.h"
#include "foundation/ui/UiKitFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::DotMessageBalloon;
using Korvane::Scripts::Scenes::Common::InstantMessage;
using Korvane::Scripts::UI::UiKitTemplates;
using uikit_test::UiKitFixture;

class ShortMessageTest : public UiKitFixture {};

TEST_F(ShortMessageTest, InstantMessagePopsRisesThirtyUnitsAndIsGoneAfterAboutSixTenths) {
    InstantMessage::Show("Upgraded!", {100, 200, 0});
    auto* message = engine().scenes().FindFirstObjectByType<InstantMessage>();
    ASSERT_NE(message, nullptr);
    // A raw pointer cannot tell that the message was destroyed; the Ref turns false, which the
    // last check relies on.
    engine::Ref<InstantMessage> ref = message;
    // Its own canvas at the scene's top level, seen by the main camera.
    EXPECT_EQ(message->transform()->parent(), nullptr);
    EXPECT_EQ(message->gameObject()->scene(), engine().scenes().GetActiveScene());
    EXPECT_EQ(message->GetComponent<engine::Canvas>()->worldCamera(), camera);
    EXPECT_EQ(message->GetComponentInChildren<engine::Label>()->text(), "Upgraded!");
    engine::Transform* body = message->body()->transform();
    // No frame has run yet, so Show itself leaves the body at scale 0.
    EXPECT_EQ(body->localScale().x, 0);

    Step(12);  // 0.2 s: popped in
    EXPECT_NEAR(body->localScale().x, 1, 1e-4);
    Step(18);  // 0.5 s: risen all the way
    // The start was y = 200, so a rise of 30 ends at 230, with x unchanged.
    EXPECT_NEAR(body->position().y, 230, 1e-3);
    EXPECT_NEAR(body->position().x, 100, 1e-3);
    // 33 frames are 0.55 s: already shrinking, not yet destroyed.
    Step(3);
    EXPECT_TRUE(ref);
    EXPECT_LT(body->localScale().x, 1);
    Step(4);  // 0.6 s and a frame
    EXPECT_FALSE(ref);
}

TEST_F(ShortMessageTest, BalloonPopsHoldsTwoSecondsHidesAndIsReused) {
    engine::GameObject* speaker = engine::GameObject::Create("Customer");
    DotMessageBalloon* balloon = UiKitTemplates::BuildDotMessageBalloon(speaker->transform());
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
    for (const char* line : {"Hello!", "Thanks!"}) {
        SCOPED_TRACE(line);
        engine::Task<> show = balloon->ShowAsync(line);
        EXPECT_TRUE(balloon->gameObject()->activeSelf());
        EXPECT_EQ(balloon->GetComponentInChildren<engine::Label>()->text(), line);
        Step(12);
        EXPECT_NEAR(balloon->transform()->localScale().x, 1, 1e-4);
        // 12 + 120 frames are 2.2 s, the pop plus the hold, so only the hiding is left; 7 more
        // frames cover it.
        Step(120);
        EXPECT_FALSE(show.IsCompleted());
        Step(7);
        ASSERT_TRUE(show.IsCompleted());
        show.GetResult();
        EXPECT_FALSE(balloon->gameObject()->activeSelf());
        EXPECT_TRUE(balloon->IsAlive());
    }
}

TEST_F(ShortMessageTest, CancelledBalloonShowEndsWithACancellation) {
    engine::GameObject* speaker = engine::GameObject::Create("Customer");
    DotMessageBalloon* balloon = UiKitTemplates::BuildDotMessageBalloon(speaker->transform());
    struct Case {
        const char* name;
        int cancelAfterFrames;
    };
    // Frame 3 falls inside the 12-frame pop, frame 60 inside the hold. Both cases share the
    // balloon, so the second also needs a show to work after a cancelled one.
    for (const Case& c : {Case{"popping", 3}, Case{"holding", 60}}) {
        SCOPED_TRACE(c.name);
        engine::CancellationTokenSource cts;
        engine::Task<> show = balloon->ShowAsync("Hi", cts.Token());
        Step(c.cancelAfterFrames);
        cts.Cancel();
        Step();
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_THROW(show.GetResult(), engine::OperationCanceledException);
        // The pop was completed, not left half-way.
        EXPECT_NEAR(balloon->transform()->localScale().x, 1, 1e-4);
    }
}

} // namespace
