/*
 * Presses the guard and auto-battle buttons with an injected pointer on a real canvas and checks
 * the messages, the look of the button and the engine's time scale. A press goes from a screen
 * position through the event system to the button, and each pointer change takes one frame to
 * work. The guard button stays deaf until the attack-start message; the auto-battle button takes
 * its state from the saved flag of the dungeon. Guard messages end up in one log, so their order
 * and number can be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectingFixture.h"
#include "collecting/battle/AutoBattleButton.h"
#include "collecting/battle/GuardButton.h"
#include "collecting/messages/AttackStartMessage.h"
#include "collecting/messages/AutoBattleOnMessage.h"
#include "collecting/messages/BattleEndMessage.h"
#include "collecting/messages/GuardPressMessage.h"
#include "collecting/messages/GuardReleaseMessage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MessageSystem.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using Scenes::Main::MessageSystem;
using SaveData::Save;
namespace Msg = Scenes::Collecting::Messages;

class BattleButtonsTest : public collecting_testing::CollectingFixture {
protected:
    // The canvas renders through the camera, so it needs one before the buttons' positions can be
    // turned into screen points. The log subscriptions are tied to the canvas and last as long as
    // it does.
    void SetUp() override {
        CollectingFixture::SetUp();
        auto* cameraGo = GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        processor = GameObject::Create("BattleProcessor")->AddComponent<BattleProcessor>();
        MessageSystem::Receive<Msg::GuardPressMessage>().Subscribe([this](const auto&) { log.push_back("press"); }).AddTo(canvas);
        MessageSystem::Receive<Msg::GuardReleaseMessage>().Subscribe([this](const auto&) { log.push_back("release"); }).AddTo(canvas);
    }
    UI::CustomButton* MakeButton(GameObject* go) {
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({240, 120});
        rt->SetAnchoredPosition({0, -400});
        go->AddComponent<engine::Image>();
        return go->AddComponent<UI::CustomButton>();
    }
    GuardButton* MakeGuardButton() {
        auto* go = GameObject::Create("GuardButton", canvas->transform());
        // Switched off while it is put together and on again after SetParts, so the component
        // becomes active with its parts in place. The auto-battle test builds its button the same
        // way.
        go->SetActive(false);
        auto* button = MakeButton(go);
        auto* image = go->GetComponent<engine::Image>();
        auto* guard = go->AddComponent<GuardButton>();
        guard->SetParts(processor, button, nullptr, image);
        go->SetActive(true);
        return guard;
    }
    engine::Vector2 ScreenOf(const engine::Component* c) {
        // Without a fresh layout the transform could still hold an old position, and the pointer
        // would miss the button.
        engine::Canvas::ForceUpdateCanvases();
        return canvas->WorldToScreenPoint(c->transform()->position());
    }
    // Handles one pointer state per frame. A click therefore takes two calls, pressed and
    // released; both states set within one frame would not be seen separately.
    void Pointer(engine::Vector2 at, bool pressed) {
        engine::EventSystem::Current().InjectPointer(at, pressed);
        Step();
    }

    engine::Canvas* canvas = nullptr;
    BattleProcessor* processor = nullptr;
    std::vector<std::string> log;
};

TEST_F(BattleButtonsTest, GuardWorksOnlyOnceTheSoldiersStandAndReleasesOffTheButton) {
    GuardButton* guard = MakeGuardButton();
    Step();
    // Taken once and used for every press. The button grows while it is held, but its position
    // stays under this point.
    const auto at = ScreenOf(guard);
    Pointer(at, true);  // before any soldier finished its entrance: dropped, not queued
    Pointer(at, false);
    // Checked before the attack-start message. The later log holds a single press, which proves
    // that the early one was not kept for later.
    EXPECT_TRUE(log.empty());

    MessageSystem::Publish(Msg::AttackStartMessage::Create());
    Pointer(at, true);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    EXPECT_FLOAT_EQ(guard->GlowValue(), 0.3f);
    // Gives the growth to 1.05 time to finish; unlike the glow, it is not checked right after the
    // press.
    Step(10);
    EXPECT_NEAR(guard->transform()->localScale().x, 1.05f, 1e-3f);
    // 300 across and 500 up, against half a button of 120 by 60. The log is read after both calls,
    // so it asks for exactly one release, whether that came with the slide or with the lift.
    Pointer({at.x + 300, at.y + 500}, true);  // the finger slides off, then lifts
    Pointer({at.x + 300, at.y + 500}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    EXPECT_FLOAT_EQ(guard->GlowValue(), 0.0f);
    EXPECT_FLOAT_EQ(guard->transform()->localScale().x, 1.0f);
}

TEST_F(BattleButtonsTest, AutoBattleDoublesTheSpeedAndIsRememberedPerDungeon) {
    auto* go = GameObject::Create("AutoBattleButton", canvas->transform());
    go->SetActive(false);
    auto* button = MakeButton(go);
    auto* check = GameObject::Create("Check", go->transform())->AddComponent<engine::Image>();
    auto* toggle = go->AddComponent<AutoBattleButton>();
    toggle->SetParts(processor, button, check, nullptr);
    go->SetActive(true);
    Step();
    // The baseline: showing the button alone must not change the speed.
    EXPECT_FLOAT_EQ(engine::Engine::Current().timeScale(), 1.0f);

    // Saved before the battle starts, since OnStartBattle reads the flag for the dungeon it is
    // given and switches itself on from it.
    Save::DungeonStages().SetAutoBattle(2, true);
    toggle->OnStartBattle(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Engine::Current().timeScale(), 2.0f);

    const auto at = ScreenOf(toggle);
    Pointer(at, true);  // off
    Pointer(at, false);
    EXPECT_FALSE(toggle->IsOn());
    // Leaves the toggle on, so the flag expected for dungeon 2 after the battle is true again.
    Pointer(at, true);  // on again
    Pointer(at, false);
    EXPECT_TRUE(toggle->IsOn());

    // The end of the battle switches the button off and the speed back, yet must not overwrite the
    // player's saved choice: IsOn() is false while the flag stays true.
    MessageSystem::Publish(Msg::BattleEndMessage::Create());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(Save::DungeonStages().IsAutoBattle(2));
    EXPECT_FLOAT_EQ(engine::Engine::Current().timeScale(), 1.0f);

    MessageSystem::Publish(Msg::AutoBattleOnMessage::Create());
    EXPECT_FLOAT_EQ(engine::Engine::Current().timeScale(), 2.0f);
    // Destroyed while still on. The time scale belongs to the whole engine, so the button has to
    // put it back to 1 as it goes, or everything after it would run at double speed.
    GameObject::Destroy(go);
    Step();
    EXPECT_FLOAT_EQ(engine::Engine::Current().timeScale(), 1.0f);
}

} // namespace
