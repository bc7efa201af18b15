/*
 * Checks that back-button presses are queued and handed to the handlers, in the order they were
 * added, during the next stepped frame. Leaving the app is a separate setting that is off by
 * default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/BackButton.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class BackButtonTest : public engine::testing::EngineFixture {};

TEST_F(BackButtonTest, APressReachesTheHandlersInTheNextInputPhase) {
  std::vector<int> calls;
  BackButton& back = BackButton::Current();
  back.AddHandler([&] { calls.push_back(1); });
  const int second = back.AddHandler([&] { calls.push_back(2); });
  back.Press();
  EXPECT_TRUE(calls.empty()) << "nothing runs outside the frame";
  Step();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  back.RemoveHandler(second);
  back.Press();
  back.Press();
  Step();
  // Two presses before one step are not merged: the remaining handler runs twice.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 1}));
  EXPECT_FALSE(engine().quitRequested()) << "by default the back button does not leave the app";
}

TEST_F(BackButtonTest, LeavesTheAppWhenAskedToEvenIfAHandlerThrows) {
  BackButton& back = BackButton::Current();
  back.SetLeavesApp(true);
  back.AddHandler([] { throw std::runtime_error("handler failed"); });
  back.Press();
  Step();
  EXPECT_TRUE(engine().quitRequested());
  // The exception is recorded as a runtime error and does not keep the quit request from being
  // made.
  EXPECT_EQ(rt->TakeErrors().size(), 1u);
}

}  // namespace
