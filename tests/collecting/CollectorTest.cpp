/*
 * Plays a finger on a battle stage and checks what the field does in return: lying items are swept
 * into a basket, an untouched item expires, and a tap moves the player. The fixture builds a
 * camera, a stage instantiated from its prefab and a pool of drop items. Pointer turns a world
 * position into a screen point through that camera, injects it and steps, so a gesture is a row of
 * Pointer calls with a release at the end. Effects that take time, such as the entrance, the pick
 * animation and the walk, need more steps before the result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectingFixture.h"
#include "collecting/battle/BattleCharacters.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/DropItemPool.h"
#include "collecting/battle/ExpCollector.h"
#include "collecting/battle/PlayerMover.h"
#include "collecting/messages/ItemDisappearMessage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using engine::Vector3;
using MasterData::Types::SpawnCategory;

class CollectorTest : public collecting_testing::CollectingFixture {
protected:
    // The templates are registered before the stage and drop item prefabs are loaded by path, and
    // the stage is initialized before a test asks it for its monster group, player or item
    // collector.
    void SetUp() override {
        CollectingFixture::SetUp();
        BattleTemplates::Register();
        auto* cameraGo = GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(640);
        stage = GameObject::Instantiate(
            *Utility::AddressableManager::LoadPrefab<BattleCharacters>(BattleCharacters::AssetPath));
        stage->Initialize(PartyStatus({1}), MonsterGroupParameters(1, 1, SpawnCategory::Mob), false, false);
        pool = std::make_unique<DropItemPool>(
            Utility::AddressableManager::LoadPrefab<DropItem>(BattleTemplates::DropItemPath), nullptr);
    }
    // The pool was built after the fixture's own setup, so it is released first, while the fixture
    // is still up.
    void TearDown() override {
        pool.reset();
        CollectingFixture::TearDown();
    }
    // Puts a rented item on the field at a chosen spot without its flight. The position is set
    // after the parent, so `at` has the last word. With landed false the collider stays off, and
    // that is how a test gets an item still in the air.
    DropItem* Item(int itemId, Vector3 at, bool landed) {
        DropItem* item = pool->Rent();
        item->gameObject()->SetParent(stage->GetMonsterGroup()->GetItemDropRect()->gameObject(), true);
        item->transform()->SetPosition(at);
        item->Setup(itemId, pool.get());
        if (landed) item->EnableCollider();
        return item;
    }
    engine::Vector2 Screen(Vector3 world) {
        const auto p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Pointer(Vector3 world, bool pressed) {
        engine::EventSystem::Current().InjectPointer(Screen(world), pressed);
        Step();
    }

    engine::Camera* camera = nullptr;
    BattleCharacters* stage = nullptr;
    std::unique_ptr<DropItemPool> pool;
};

// Four items lie in a row at x = -200, 0, 100 and 200, with the one at 100 in flight. The pressed
// finger goes from -200 to 100, so it meets items 1 and 2, crosses 5 without effect and never
// reaches 6 while down.
TEST_F(CollectorTest, ASweepGathersLyingItemsNotFlyingOnesAndStopsWhenTheFingerLifts) {
    auto* exp = GameObject::Create("Exp")->AddComponent<ExpCollector>();
    exp->SetItemCollector(stage->GetItemCollector());
    Step(40);  // the player's entrance: from its end on the basket takes the items
    Item(1, {-200, -300, 0}, true);
    Item(2, {0, -300, 0}, true);
    DropItem* flying = Item(5, {100, -300, 0}, false);
    Item(6, {200, -300, 0}, true);
    Pointer({-200, -300, 0}, true);
    // Steps of 20 put the finger exactly on x = 0 and x = 100, so neither item can be jumped over
    // between two frames.
    for (float x = -200; x <= 100; x += 20) Pointer({x, -300, 0}, true);
    Pointer({100, -300, 0}, false);
    Pointer({200, -300, 0}, false);  // not pressed: passing over the last item takes nothing
    Step(30);  // the pick animations end
    EXPECT_EQ(stage->GetCollectedItemIds(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(flying->IsPicked());
    flying->EnableCollider();  // it lands under a finger pressed on it
    Pointer({100, -300, 0}, true);
    Pointer({100, -300, 0}, false);
    EXPECT_EQ(stage->GetCollectedItemIds(), (std::vector<int>{5}));
    EXPECT_TRUE(stage->GetCollectedItemIds().empty());  // reading empties the basket
    // Items 1, 2 and 5 make three, and emptying the basket twice has not touched this count.
    EXPECT_EQ(exp->GetExp(), 3);
}

TEST_F(CollectorTest, AnItemLeftAloneBlinksAndVanishesOnce) {
    int vanished = 0;
    Scenes::Main::MessageSystem::Receive<Scenes::Collecting::Messages::ItemDisappearMessage>()
        .Subscribe([&](const auto&) { ++vanished; })
        .AddTo(stage);
    DropItem* item = Item(1, {0, -300, 0}, true);
    // 123 frames, a little over 2 s: the item must still be there. The next 93 bring the total to
    // 216 frames, or 3.6 s, just past 2 s + 1.5 s.
    Step(60 * 2 + 3);
    EXPECT_FALSE(stage->IsAllItemCollected());
    Step(60 * 3 / 2 + 3);
    EXPECT_EQ(vanished, 1);
    EXPECT_FALSE(item->gameObject()->activeSelf());  // back in the pool
    EXPECT_TRUE(stage->IsAllItemCollected());
    // Five more seconds show that the message is not sent again for an item already returned.
    Step(300);
    EXPECT_EQ(vanished, 1);
}

TEST_F(CollectorTest, ATapMovesThePlayerOnlyWhileTheBattleAllowsIt) {
    Step(40);
    auto* mover = stage->GetPlayer()->GetComponent<Battler::Party::PlayerMover>();
    ASSERT_NE(mover, nullptr);
    const Vector3 start = mover->transform()->position();
    Pointer({100, 0, 0}, true);  // before the control is on: dropped
    Pointer({100, 0, 0}, false);
    Step(60);
    // Compared exactly, because a dropped tap must cause no movement. The later checks allow 0.5
    // for the end of a real move.
    EXPECT_EQ(mover->transform()->position().x, start.x);
    mover->Enable();
    Pointer({100, 0, 0}, true);
    Pointer({100, 0, 0}, false);
    Step(60);
    EXPECT_NEAR(mover->transform()->position().x, 100, 0.5f);
    EXPECT_NEAR(mover->transform()->position().y, 0, 0.5f);
    // A second tap during a move replaces it.
    Pointer({-300, 200, 0}, true);
    Pointer({-300, 200, 0}, false);
    // Only two frames have passed since the tap at (-300, 200), so that move is still under way
    // when this one arrives.
    Pointer({0, 100, 0}, true);
    Pointer({0, 100, 0}, false);
    Step(60);
    EXPECT_NEAR(mover->transform()->position().x, 0, 0.5f);
    EXPECT_NEAR(mover->transform()->position().y, 100, 0.5f);
}

} // namespace
