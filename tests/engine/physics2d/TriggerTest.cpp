/*
 * Checks which trigger messages colliders send, in what order and in which frame. The fixture's
 * helpers build an object with a collider and a TriggerLog that writes into one shared log; a test
 * moves or changes objects, steps a frame and takes the log. Positions are chosen so that contact
 * follows from plain sums, such as two radii of 10 touching within a distance of 20. The last
 * tests ask for overlaps at a point directly, without stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TriggerSystem.h"
#include "harness/EngineFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Logs "<own object>+<other object>" on enter and "<own object>-<other object>" on exit.
class TriggerLog : public Component, public ITriggerHandler2D {
 public:
  Log* log = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override { log->push_back(gameObject()->name() + "+" + other->gameObject()->name()); }
  void OnTriggerExit2D(Collider2D* other) override { log->push_back(gameObject()->name() + "-" + other->gameObject()->name()); }
};

class TriggerTest : public EngineFixture {
 protected:
  // Colliders register in the order these helpers are called, and the expected logs rely on that
  // order.
  CircleCollider2D* Circle(const std::string& name, Vector2 at, float radius, bool trigger = true) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    go->AddComponent<TriggerLog>()->log = &log;
    return c;
  }
  BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, bool trigger = true) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    go->AddComponent<TriggerLog>()->log = &log;
    return c;
  }
  // Empties the log as it returns it, so each check sees just the messages since the previous
  // Take().
  Log Take() { return std::exchange(log, {}); }
  Log log;
};

TEST_F(TriggerTest, EnterAndExitReachBothObjectsFromWhereThingsAreThisFrame) {
  // The centres are 100 apart and the radii add up to 20, so the first step finds no contact.
  auto* coin = Circle("Coin", {0, 0}, 10);
  auto* finger = Circle("Finger", {100, 0}, 10);
  Step();
  EXPECT_TRUE(Take().empty());

  // Moved during the frame (as a tween does, before triggers run): contact in that same frame.
  int hook = engine().AddPhaseHook(FramePhase::Tweens, [&] { finger->transform()->SetPosition({15, 0, 0}); });
  Step();
  // Left in place, the hook would pull the finger back to 15 in each later frame and undo the move
  // to 21 below.
  engine().RemovePhaseHook(hook);
  EXPECT_EQ(Take(), (Log{"Coin+Finger", "Finger+Coin"}));
  EXPECT_TRUE(TriggerSystem::Current().InContact(coin, finger));
  Step(3);
  EXPECT_TRUE(Take().empty());  // staying in contact says nothing

  // One unit past the summed radii of 20, so the contact ends.
  finger->transform()->SetPosition({21, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"Coin-Finger", "Finger-Coin"}));
}

TEST_F(TriggerTest, OrderIsFixedByRegistration) {
  auto* a = Circle("A", {0, 0}, 10);
  Circle("B", {5, 0}, 10);
  Circle("C", {-5, 0}, 10);
  Step();
  // Pairs come in registration order, the earlier collider hearing first. B and C are 10 apart, so
  // they touch as well.
  EXPECT_EQ(Take(), (Log{"A+B", "B+A", "A+C", "C+A", "B+C", "C+B"}));
  a->transform()->SetPosition({1000, 0, 0});
  Step();
  // B and C still overlap after A has left, so their pair stays silent.
  EXPECT_EQ(Take(), (Log{"A-B", "B-A", "A-C", "C-A"}));
}

TEST_F(TriggerTest, NeedsATriggerAndTwoObjects) {
  Circle("Solid1", {0, 0}, 10, false);
  Circle("Solid2", {5, 0}, 10, false);
  auto* self = Circle("Self", {200, 0}, 10);
  // A trigger circle and a box overlap on one object, which must not count as contact with itself.
  self->gameObject()->AddComponent<BoxCollider2D>()->SetSize({5, 5});
  Step();
  EXPECT_TRUE(Take().empty());
  // One trigger in a pair is enough. It lies 2 and 3 units from the solids' centres, and as the
  // last registered it comes second in both pairs.
  Circle("Trigger", {2, 0}, 1);
  Step();
  EXPECT_EQ(Take(), (Log{"Solid1+Trigger", "Trigger+Solid1", "Solid2+Trigger", "Trigger+Solid2"}));
}

TEST_F(TriggerTest, DisablingMidOverlapSendsExitAtOnceAndEnablingEntersAgain) {
  auto* coin = Circle("Coin", {0, 0}, 10);
  auto* finger = Circle("Finger", {5, 0}, 10);
  Step();
  Take();
  // The exit arrives inside SetEnabled(), before any step, whereas enabling again waits for the
  // next step to send the enter.
  finger->SetEnabled(false);
  EXPECT_EQ(Take(), (Log{"Coin-Finger", "Finger-Coin"}));
  Step();
  EXPECT_TRUE(Take().empty());
  finger->SetEnabled(true);
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Log{"Coin+Finger", "Finger+Coin"}));

  // Deactivating the whole object sends the exits at once, just as disabling the collider does.
  coin->gameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Log{"Coin-Finger", "Finger-Coin"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, RadiusChangesAtRunTime) {
  auto* collector = Circle("Collector", {0, 0}, 1);
  Circle("Item", {50, 0}, 1);
  Step();
  EXPECT_TRUE(Take().empty());
  // The reach becomes 100 + 1, more than the distance of 50; back at radius 1 it is 2.
  collector->SetRadius(100);
  Step();
  EXPECT_EQ(Take(), (Log{"Collector+Item", "Item+Collector"}));
  collector->SetRadius(1);
  Step();
  EXPECT_EQ(Take(), (Log{"Collector-Item", "Item-Collector"}));
  // The radius grows with the object's scale.
  collector->transform()->SetLocalScale({60, 1, 1});
  // Scaled by 60, the radius of 1 becomes 60, so the item at 50 is reached again.
  Step();
  EXPECT_EQ(Take(), (Log{"Collector+Item", "Item+Collector"}));
}

TEST_F(TriggerTest, DestroyedCollidersGoQuietlyAndNeverDangle) {
  auto* shot = Circle("Shot", {0, 0}, 10);
  Circle("Target", {5, 0}, 10);
  Step();
  Take();
  // Deferred destroy: the survivor hears the exit in the trigger phase, the dying side nothing.
  Destroy(shot->gameObject());
  Step();
  EXPECT_EQ(Take(), (Log{"Target-Shot"}));
  Step();
  EXPECT_TRUE(Take().empty());

  // Destroyed now, from inside an enter: the rest of the delivery skips it.
  struct Killer : Component, ITriggerHandler2D {
    // Destroys the other object while the enter messages for the pair are still being delivered.
    void OnTriggerEnter2D(Collider2D* other) override { DestroyImmediate(other->gameObject()); }
  };
  // Placed far from the surviving Target, so the parts of this test cannot touch each other.
  auto* trap = Circle("Trap", {300, 0}, 10);
  trap->gameObject()->AddComponent<Killer>();
  Circle("Victim", {305, 0}, 10);
  Step();
  // Trap's log runs before its Killer, which was added later. Victim is gone before its own enter,
  // and Trap hears the exit in the same step.
  EXPECT_EQ(Take(), (Log{"Trap+Victim", "Trap-Victim"}));
  EXPECT_EQ(TriggerSystem::Current().contactCount(), 0u);
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(rt->errors().empty());

  // A collider whose destruction has begun makes no new contact.
  auto* late = Circle("Late", {600, 0}, 10);
  Destroy(late->gameObject());
  Circle("Near", {605, 0}, 10);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisabledHandlersStillHear) {
  auto* a = Circle("A", {0, 0}, 10);
  Circle("B", {5, 0}, 10);
  // Disables the handler component, not the collider; only the collider's state decides about
  // contacts.
  a->gameObject()->GetComponent<TriggerLog>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Log{"A+B", "B+A"}));
}

TEST_F(TriggerTest, BoxesTurnWithTheirTransform) {
  // Lying flat, the box reaches y = 5 and the dot starts at 39. Turned by 90 degrees it spans y
  // from -50 to 50 and covers the dot.
  auto* box = Box("Box", {0, 0}, {100, 10});
  auto* dot = Circle("Dot", {0, 40}, 1);
  Step();
  EXPECT_TRUE(Take().empty());
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  Step();
  EXPECT_EQ(Take(), (Log{"Box+Dot", "Dot+Box"}));
  EXPECT_TRUE(box->OverlapPoint({0, 45}));
  EXPECT_FALSE(box->OverlapPoint({45, 0}));
  box->SetOffset({0, 100});  // local offset turns too: the box now lies to the left
  EXPECT_TRUE(box->OverlapPoint({-100, 0}));
  (void)dot;
}

TEST_F(TriggerTest, OverlapPointFindsTheNearestFirst) {
  auto* back = Box("Back", {0, 0}, {100, 100});
  auto* front = Circle("Front", {0, 0}, 10);
  // A smaller z counts as nearer. Back was created first, so creation order alone would give the
  // opposite result.
  back->transform()->SetPosition({0, 0, 5});
  front->transform()->SetPosition({0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{front, back}));
  // (40, 40) is outside the circle of radius 10 but within the box's half-size of 50; (60, 0) is
  // outside both.
  EXPECT_EQ(Physics2D::OverlapPoint({40, 40}), back);
  EXPECT_EQ(Physics2D::OverlapPoint({60, 0}), nullptr);
  front->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), back);
}

}  // namespace
}  // namespace engine::testing
