/*
 * Pins down who hears what when handlers publish, subscribe, dispose or complete in the middle of
 * a delivery. Handlers write a letter and the value to a log, so an expected log such as A1, A2,
 * B2, B1 spells out the exact order of calls. The first test is a table of such set-ups over a
 * bare subject, and the second repeats one of its rules through the operators. The rest cover the
 * life of handles, completion and errors, a subject destroyed by its own subscriber, properties
 * that replay their current value, and composites that end several subscriptions together.
 */
#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;
using SubjectTest = engine::testing::EngineFixture;

// The rule behind the rows: a delivery goes to the subscribers present when it starts. Later ones
// wait for the next delivery, and one disposed before its turn still gets the value, unless the
// subject completes first.
TEST_F(SubjectTest, DeliversInSubscriptionOrderWithReentrancyRules) {
  struct Case {
    const char* name;
    // Subscribes A and B (and maybe more) to `s`, writing to `log`; `extra` holds handles.
    std::function<void(Subject<int>& s, Log& log, std::vector<Disposable>& handles)> setUp;
    std::vector<int> publish;
    Log expected;
  };
  const Case cases[] = {
      {"plain order",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log](int v) { log.push_back("A" + std::to_string(v)); }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1, 2},
       {"A1", "B1", "A2", "B2"}},
      {"a publish inside a delivery is delivered depth first",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s](int v) {
           log.push_back("A" + std::to_string(v));
           // Only 1 publishes again. Without the condition the handler would answer its own 2 with
           // another 2 and recurse without end.
           if (v == 1) s.OnNext(2);
         }));
         // B hears 2 before 1, because the nested delivery runs to its end before the outer one
         // gets to B.
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1},
       {"A1", "A2", "B2", "B1"}},
      {"a subscriber added during a delivery misses the current value",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s, &h](int v) {
           log.push_back("A" + std::to_string(v));
           // C joins while 1 is under way, so the first value it hears is 2.
           if (v == 1) h.push_back(s.Subscribe([&log](int w) { log.push_back("C" + std::to_string(w)); }));
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1, 2},
       {"A1", "B1", "A2", "B2", "C2"}},
      {"a subscriber disposed during a delivery, before its turn, still gets that value, then nothing",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &h](int v) {
           log.push_back("A" + std::to_string(v));
           // Runs again for 2, when h[1] is already disposed. The repeated Dispose changes
           // nothing, so A2 is followed directly by C2.
           h[1].Dispose();
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("C" + std::to_string(v)); }));
       },
       {1, 2},
       {"A1", "B1", "C1", "A2", "C2"}},
      {"a subscriber disposed before a nested delivery starts misses it but still gets the outer one",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &h, &s](int v) {
           log.push_back("A" + std::to_string(v));
           if (v == 1) {
             // The order of these two calls decides the log. B is gone when the delivery of 2
             // starts and misses it, but the delivery of 1 began with B present and still reaches
             // it.
             h[1].Dispose();
             s.OnNext(2);
           }
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1, 3},
       {"A1", "A2", "B1", "A3"}},
      {"a subscriber disposed during a nested delivery gets the nested and the outer value",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s](int v) {
           log.push_back("A" + std::to_string(v));
           if (v == 1) s.OnNext(2);
         }));
         h.push_back(s.Subscribe([&log, &h](int v) {
           log.push_back("B" + std::to_string(v));
           // Both deliveries have started by now, so C still gets 2 and then 1. The delivery of 3
           // starts later and leaves it out.
           if (v == 2) h[2].Dispose();
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("C" + std::to_string(v)); }));
       },
       {1, 3},
       {"A1", "A2", "B2", "C2", "B1", "C1", "A3", "B3"}},
      {"a subscriber added during a delivery gets a nested delivery that starts after it",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s, &h](int v) {
           log.push_back("A" + std::to_string(v));
           if (v != 1) return;
           // C arrives after 1 has started but before 2 does, so it gets the nested value and not
           // the outer one.
           h.push_back(s.Subscribe([&log](int w) { log.push_back("C" + std::to_string(w)); }));
           s.OnNext(2);
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1},
       {"A1", "A2", "B2", "C2", "B1"}},
      {"completion during a delivery ends the remaining subscribers for good",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s](int v) {
           log.push_back("A" + std::to_string(v));
           // Completion takes effect at once: B gets its end notice in place of 1, and the later
           // publish of 2 reaches nobody.
           s.OnCompleted();
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); },
                                 [&log] { log.push_back("B end"); }));
       },
       {1, 2},
       {"A1", "B end"}},
      {"a subscriber disposed and then completed during a delivery gets neither",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &s, &h](int v) {
           log.push_back("A" + std::to_string(v));
           // Dispose alone would still leave B its 1, as in the rows above. The completion that
           // follows takes that away, and B, being disposed, hears no end notice either.
           h[1].Dispose();
           s.OnCompleted();
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); },
                                 [&log] { log.push_back("B end"); }));
       },
       {1},
       {"A1"}},
      {"a subscriber disposing itself gets nothing more",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         h.push_back(s.Subscribe([&log, &h](int v) {
           log.push_back("A" + std::to_string(v));
           // This is the handler's own handle. It is in the vector by now because a plain subject
           // delivers nothing during Subscribe; a stream that did would find h still empty here.
           h[0].Dispose();
         }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1, 2},
       {"A1", "B1", "B2"}},
      {"a failing subscriber is reported and the others still get the value",
       [](Subject<int>& s, Log& log, std::vector<Disposable>& h) {
         // The exception must not reach the caller of OnNext. It goes to the runtime's error list,
         // which is read after the loop.
         h.push_back(s.Subscribe([](int) { throw std::runtime_error("subscriber failed"); }));
         h.push_back(s.Subscribe([&log](int v) { log.push_back("B" + std::to_string(v)); }));
       },
       {1},
       {"B1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> s;
    Log log;
    std::vector<Disposable> handles;
    // Handlers index this vector and push into it while they run. With room for eight handles no
    // push moves the elements, so a handle in use keeps its address.
    handles.reserve(8);
    c.setUp(s, log, handles);
    for (int v : c.publish) s.OnNext(v);
    EXPECT_EQ(log, c.expected);
  }
  // Read once after all the rows, so a single entry also shows that no other row reported an
  // error.
  EXPECT_EQ(rt->TakeErrors(), Log{"subscriber failed"});
}

// Whatever sits between the subject and the handler, a subscriber present when a delivery starts
// gets that delivery's value even when an earlier handler disposes it, and nothing after.
TEST_F(SubjectTest, ChainsDisposedDuringADeliveryStillGetItsValue) {
  using Chain = std::function<Observable<int>(const Observable<int>& s, const Observable<int>& other)>;
  // The arguments are chosen so that each chain passes 1 unchanged, which lets one expected log
  // serve them all.
  const std::pair<const char*, Chain> chains[] = {
      {"plain", [](auto& s, auto&) { return s; }},
      {"Where", [](auto& s, auto&) { return s.Where([](int v) { return v > 0; }); }},
      {"Select", [](auto& s, auto&) { return s.Select([](int v) { return v; }); }},
      {"Take", [](auto& s, auto&) { return s.Take(5); }},
      {"First", [](auto& s, auto&) { return s.First(); }},
      {"Skip", [](auto& s, auto&) { return s.Skip(0); }},
      {"Merge", [](auto& s, auto& other) { return s.Merge(other); }},
      {"TakeUntil", [](auto& s, auto& other) { return s.TakeUntil(other); }},
  };
  for (const auto& [name, chain] : chains) {
    SCOPED_TRACE(name);
    Subject<int> s;
    Subject<int> other;
    Log log;
    Disposable later;
    // Subscribed before the chain, so it runs first and disposes a subscription whose turn is
    // still to come. It captures later by reference because that handle is assigned only
    // afterwards.
    auto first = s.Subscribe([&](int v) {
      log.push_back("A" + std::to_string(v));
      later.Dispose();
    });
    later = chain(s, other).Subscribe([&](int v) { log.push_back("B" + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    // If the second source of Merge were still attached after the Dispose, this would add a B9 to
    // the log.
    other.OnNext(9);
    EXPECT_EQ(log, (Log{"A1", "B1", "A2"}));
    EXPECT_TRUE(later.IsDisposed());
  }
}

TEST_F(SubjectTest, DroppingTheHandleKeepsTheSubscriptionDisposeEndsIt) {
  Subject<int> s;
  int got = 0;
  { auto dropped = s.Subscribe([&](int) { ++got; }); }
  // The handle is already gone, yet the handler still counts: destroying a Disposable does not
  // dispose it.
  s.OnNext(1);
  EXPECT_EQ(got, 1);

  auto kept = s.Subscribe([&](int) { got += 10; });
  s.OnNext(1);
  // Both handlers run: 1 from before, 1 from the dropped subscription and 10 from the new one.
  EXPECT_EQ(got, 12);
  kept.Dispose();
  // A repeated Dispose is allowed and has no further effect.
  kept.Dispose();
  EXPECT_TRUE(kept.IsDisposed());
  s.OnNext(1);
  EXPECT_EQ(got, 13);
}

TEST_F(SubjectTest, CompletionEndsEverySubscriptionAndGreetsLateSubscribers) {
  Subject<int> s;
  Log log;
  auto sub = s.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("C"); });
  s.OnNext(1);
  s.OnCompleted();
  s.OnNext(2);
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_FALSE(s.HasObservers());
  s.Subscribe([&](int) { log.push_back("late"); }, [&] { log.push_back("late C"); });
  EXPECT_EQ(log, (Log{"1", "C", "late C"}));

  Subject<int> failing;
  std::string error;
  // Subscribe tells its second handler by the parameter: one that takes an exception_ptr hears
  // errors, one that takes nothing hears completion.
  failing.Subscribe([](int) {}, [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      error = ex.what();
    }
  });
  failing.OnError(std::make_exception_ptr(std::runtime_error("broken")));
  EXPECT_EQ(error, "broken");

  // With no error handler the error is reported, not lost.
  Subject<int> unhandled;
  unhandled.Subscribe([](int) {});
  unhandled.OnError(std::make_exception_ptr(std::runtime_error("nobody listens")));
  EXPECT_EQ(rt->TakeErrors(), Log{"nobody listens"});
}

TEST_F(SubjectTest, ASubjectDestroyedDuringItsOwnDeliveryStopsSafely) {
  auto s = std::make_unique<Subject<int>>();
  Log log;
  s->Subscribe([&](int) {
    log.push_back("A");
    // The subject dies while its OnNext is still on the stack, so that call has to return without
    // touching the dead object. Unlike a mere Dispose, this also costs B the value it was about to
    // get.
    s.reset();  // its owner goes away mid-delivery
  });
  s->Subscribe([&](int) { log.push_back("B"); });
  s->OnNext(1);
  EXPECT_EQ(log, Log{"A"});
  EXPECT_EQ(s, nullptr);

  // An observable taken from a destroyed subject never emits.
  std::optional<Observable<int>> view;
  {
    Subject<int> gone;
    // The view is used after this block, so it outlives its subject. Subscribing to it then must
    // work and stay silent.
    view = gone.AsObservable();
  }
  int got = 0;
  view->Subscribe([&](int) { ++got; });
  EXPECT_EQ(got, 0);
}

TEST_F(SubjectTest, ReactivePropertyGivesTheCurrentValueThenDistinctChanges) {
  ReactiveProperty<std::string> name("Anna");
  Log log;
  auto sub = name.Subscribe([&](const std::string& v) { log.push_back(v); });
  EXPECT_EQ(log, Log{"Anna"});
  name.SetValue("Anna");  // equal: nobody hears it
  name.SetValue("Bea");
  // Skips the comparison with the current value, which is why Bea stands in the log twice.
  name.SetValueAndForceNotify("Bea");
  EXPECT_EQ(name.Value(), "Bea");
  EXPECT_EQ(log, (Log{"Anna", "Bea", "Bea"}));

  // A subscriber that sets the value inside a delivery: depth first, and each subscriber gets the
  // value of the notification it is in.
  ReactiveProperty<int> level(1);
  Log order;
  level.Subscribe([&](int v) {
    order.push_back("A" + std::to_string(v));
    // Setting 2 logs A2, and the nested set then logs A3 and B3. Only after that does the outer
    // notification reach B, with its own 2, although the property already holds 3.
    if (v == 2) level.SetValue(3);
  });
  level.Subscribe([&](int v) { order.push_back("B" + std::to_string(v)); });
  level.SetValue(2);
  EXPECT_EQ(order, (Log{"A1", "B1", "A2", "A3", "B3", "B2"}));
  EXPECT_EQ(level.Value(), 3);
}

TEST_F(SubjectTest, CompositeDisposableEndsWhatItHolds) {
  Subject<int> s;
  int got = 0;
  {
    CompositeDisposable scope;
    // From here on the scope is what ends these subscriptions; the handles that AddTo returns can
    // be dropped.
    s.Subscribe([&](int) { ++got; }).AddTo(scope);
    s.Subscribe([&](int) { ++got; }).AddTo(scope);
    EXPECT_EQ(scope.Count(), 2u);
    s.OnNext(0);
    EXPECT_EQ(got, 2);

    scope.Clear();  // ends them, stays usable
    s.OnNext(0);
    EXPECT_EQ(got, 2);
    // Both the handle and the scope go away at the end of the block, and it is the scope's
    // destruction that ends the subscription.
    auto again = s.Subscribe([&](int) { ++got; }).AddTo(scope);
    s.OnNext(0);
    EXPECT_EQ(got, 3);
  }  // destroying the composite ends what it still holds
  s.OnNext(0);
  EXPECT_EQ(got, 3);
  EXPECT_FALSE(s.HasObservers());

  CompositeDisposable done;
  done.Dispose();
  bool ended = false;
  done.Add(Disposable::Create([&] { ended = true; }));
  EXPECT_TRUE(ended);  // added after Dispose: ended at once
}

}  // namespace
