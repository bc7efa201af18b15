/*
 * Checks a message hub in which Publish calls the subscribers of the message's type before it
 * returns, in the order they subscribed, and stores nothing for later ones. The tests append to a
 * string log, so one comparison covers who was called, with which value and in what order. Much of
 * the rest is about how a subscription ends: by a reload of the hub, by the end of a run, or with
 * the component it is bound to, either directly or through a container member. The listener
 * components stand for that last kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/MessageSystem.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Main::MessageSystem;

struct PingMessage {
    int Value = 0;
};
struct EchoMessage {
    int Value = 0;
};
struct TableMessage {
    int TableId = 0;
};

// A subscriber the way the game's components subscribe: bound to its own lifetime.
class PingListener : public Korvane::CustomMonoBehaviour {
public:
    // The log is captured by pointer and has to outlive the component, while the name is copied
    // into the handler. The handler therefore touches nothing of the component itself.
    void Listen(std::vector<std::string>* log, std::string name) {
        MessageSystem::Receive<PingMessage>()
            .Subscribe([log, name](const PingMessage& m) { log->push_back(name + ":" + std::to_string(m.Value)); })
            .AddTo(this);
    }
};

// Filters and logs through its own fields, so a call after it was freed shows under the sanitizers.
class FieldListener : public Korvane::CustomMonoBehaviour {
public:
    void Listen(std::vector<std::string>* log, std::string name, bool heldByMember) {
        _name = std::move(name);
        // Both the filter and the handler go through this, reading _ignored and _name, so either
        // would touch freed memory if it ran after the component was gone.
        auto subscription =
            MessageSystem::Receive<PingMessage>()
                .Where([this](const PingMessage& m) { return m.Value != _ignored; })
                .Subscribe([this, log](const PingMessage& m) { log->push_back(_name + ":" + std::to_string(m.Value)); });
        // The handle goes to exactly one owner. The member ends it when the component's fields are
        // destroyed; AddTo ties it to the component from outside.
        if (heldByMember) _subscriptions.Add(std::move(subscription));
        else subscription.AddTo(this);
    }

private:
    std::string _name;
    // The messages sent to this listener carry 1 or 2, so the filter lets them all through; it is
    // there to read a field.
    int _ignored = -1;
    engine::CompositeDisposable _subscriptions; // ends what it holds when the component is freed
};

class MessageSystemTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(MessageSystemTest, DeliversToCurrentSubscribersInOrderAndKeepsNothing) {
    MessageSystem::Publish(PingMessage{1});  // nobody has subscribed yet: lost

    auto first = MessageSystem::Receive<PingMessage>().Subscribe(
        [this](const PingMessage& m) {
            log.push_back("first:" + std::to_string(m.Value));
            // Limited to the value 2 so that the extra subscriber joins once. Without the test,
            // message 3 would add another one.
            if (m.Value == 2) {
                // Joins during a delivery: gets only what comes after it.
                MessageSystem::Receive<PingMessage>().Subscribe(
                    [this](const PingMessage& late) { log.push_back("late:" + std::to_string(late.Value)); });
            }
        });
    auto second = MessageSystem::Receive<PingMessage>().Subscribe(
        [this](const PingMessage& m) { log.push_back("second:" + std::to_string(m.Value)); });

    MessageSystem::Publish(PingMessage{2});
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "second:2"}));

    log.clear();
    // The late subscriber's handle was dropped straight away, yet it is expected to receive 3:
    // letting go of a handle does not end the subscription.
    MessageSystem::Publish(PingMessage{3});
    EXPECT_EQ(log, (std::vector<std::string>{"first:3", "second:3", "late:3"}));
}

TEST_F(MessageSystemTest, MessagePublishedFromAHandlerIsDeliveredDepthFirst) {
    auto a = MessageSystem::Receive<PingMessage>().Subscribe([this](const PingMessage& m) {
        log.push_back("ping-a");
        // The inner Publish runs both echo handlers to the end before it returns, which is why
        // their entries fall between "ping-a" and "ping-a-after", and why "ping-b" comes last.
        MessageSystem::Publish(EchoMessage{m.Value});
        log.push_back("ping-a-after");
    });
    auto b = MessageSystem::Receive<PingMessage>().Subscribe([this](const PingMessage&) { log.push_back("ping-b"); });
    auto e1 = MessageSystem::Receive<EchoMessage>().Subscribe([this](const EchoMessage&) { log.push_back("echo-1"); });
    auto e2 = MessageSystem::Receive<EchoMessage>().Subscribe([this](const EchoMessage&) { log.push_back("echo-2"); });

    MessageSystem::Publish(PingMessage{7});

    EXPECT_EQ(log, (std::vector<std::string>{"ping-a", "echo-1", "echo-2", "ping-a-after", "ping-b"}));
}

TEST_F(MessageSystemTest, DestroyedSubscriberIsNoLongerReached) {
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    doomed->AddComponent<PingListener>()->Listen(&log, "doomed");
    kept->AddComponent<PingListener>()->Listen(&log, "kept");

    MessageSystem::Publish(PingMessage{1});
    engine::Destroy(doomed);
    // The object lingers until the end of the frame, but its subscription ended with the call.
    MessageSystem::Publish(PingMessage{2});
    // Passes the end of the frame, where the object is really freed, so message 3 checks the hub
    // after that point as well.
    Step();
    MessageSystem::Publish(PingMessage{3});

    EXPECT_EQ(log, (std::vector<std::string>{"doomed:1", "kept:1", "kept:2", "kept:3"}));
}

// Every subscriber present when a delivery starts gets the message, even one an earlier handler
// destroys; a destroyed one lingers to the end of the frame. One freed outright is not called.
TEST_F(MessageSystemTest, SubscriberDestroyedByAnEarlierHandlerOfTheSameMessage) {
    struct Case {
        const char* name;
        bool immediate;
        bool heldByMember;
        std::vector<std::string> expected;
    };
    // Message 1 is the one that destroys. With a deferred destroy the doomed listener was already
    // part of the delivery and still logs "doomed:1"; with an immediate one it is gone before its
    // turn. Message 2 reaches the kept listener alone in each case, and the way the subscription
    // is held makes no difference.
    const Case cases[] = {
        {"destroyed, bound to its object", false, false, {"doomed:1", "kept:1", "kept:2"}},
        {"destroyed, held by a member", false, true, {"doomed:1", "kept:1", "kept:2"}},
        {"destroyed outright, bound to its object", true, false, {"kept:1", "kept:2"}},
        {"destroyed outright, held by a member", true, true, {"kept:1", "kept:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        engine::GameObject* doomed = engine::GameObject::Create("Doomed");
        engine::GameObject* kept = engine::GameObject::Create("Kept");
        // Subscribed before both listeners, so that it runs first and the doomed one is destroyed
        // while its own call is still to come.
        auto destroyer = MessageSystem::Receive<PingMessage>().Subscribe([&](const PingMessage& m) {
            // By message 2 the doomed object has been freed, so destroying it again would use a
            // dangling pointer.
            if (m.Value != 1) return;
            if (c.immediate) engine::DestroyImmediate(doomed);
            else engine::Destroy(doomed);
        });
        doomed->AddComponent<FieldListener>()->Listen(&log, "doomed", c.heldByMember);
        kept->AddComponent<FieldListener>()->Listen(&log, "kept", false);

        MessageSystem::Publish(PingMessage{1});
        Step();
        MessageSystem::Publish(PingMessage{2});

        EXPECT_EQ(log, c.expected);
        // The handler refers to this round's local variables. If it stayed subscribed, the next
        // round's message 1 would call it with references to variables that no longer exist.
        destroyer.Dispose();
        engine::Destroy(kept);
        // Lets the kept object be freed before the next round creates its own pair.
        Step();
    }
}

TEST_F(MessageSystemTest, FilteredSubscriberSeesOnlyWhatPasses) {
    std::vector<int> tableTwo;
    std::vector<int> all;
    auto filtered = MessageSystem::Receive<TableMessage>()
                        .Where([](const TableMessage& m) { return m.TableId == 2; })
                        .Subscribe([&](const TableMessage& m) { tableTwo.push_back(m.TableId); });
    auto unfiltered = MessageSystem::Receive<TableMessage>().Subscribe(
        [&](const TableMessage& m) { all.push_back(m.TableId); });

    // Two of the four messages carry table 2, so the filtered list ends with two entries and the
    // other with four, repeats included.
    for (int id : {1, 2, 3, 2}) MessageSystem::Publish(TableMessage{id});

    EXPECT_EQ(tableTwo, (std::vector<int>{2, 2}));
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(MessageSystemTest, TypesAreSeparateAddresses) {
    auto pings = MessageSystem::Receive<PingMessage>().Subscribe([this](const PingMessage&) { log.push_back("ping"); });
    // Both message structs hold a single int, so the routing has to go by type and not by content.
    MessageSystem::Publish(EchoMessage{1});
    EXPECT_TRUE(log.empty());
}

TEST_F(MessageSystemTest, ReloadDropsEverySubscription) {
    auto old = MessageSystem::Receive<PingMessage>().Subscribe([this](const PingMessage&) { log.push_back("old"); });
    // The old handle is still in scope here, which shows that the reload itself cuts the
    // subscription. Subscribing afterwards works as before.
    MessageSystem::OnDidReloadScripts();
    auto fresh = MessageSystem::Receive<PingMessage>().Subscribe([this](const PingMessage&) { log.push_back("new"); });

    MessageSystem::Publish(PingMessage{1});

    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST(MessageSystemRunTest, EachRunStartsWithAnEmptyHub) {
    // Declared outside the block because the handler keeps a reference to it, and the second run
    // must be able to show a stray call without touching a dead object.
    std::vector<std::string> log;
    {
        // The runtime ends at the closing brace, before the second is created, so the two runs do
        // not overlap.
        engine::testing::TestRuntime first;
        // Left subscribed on purpose: it belongs to the first run only.
        MessageSystem::Receive<PingMessage>().Subscribe([&log](const PingMessage&) { log.push_back("first run"); });
    }
    engine::testing::TestRuntime second;
    MessageSystem::Publish(PingMessage{1});
    EXPECT_TRUE(log.empty());
}

} // namespace
