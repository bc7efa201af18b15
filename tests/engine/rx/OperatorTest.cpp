/*
 * Plays scripted publishes through stream operators and compares a text log of what comes out.
 * Each table row builds one operator chain over two fresh subjects, Play drives those subjects
 * step by step, and the three handlers turn what arrives into entries: a number, "E:" plus a
 * message, or "C". After the script the test also asks whether the source still has a subscriber,
 * because an operator that has ended must let go of its source. Two short tests cover a stream
 * that ends while Subscribe is still running, and handlers with and without a parameter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;
using OperatorTest = engine::testing::EngineFixture;

// An exception_ptr can't be read directly, so it is rethrown and caught to get at the text. It
// must not be null, and something not derived from std::exception passes on to the caller.
std::string Message(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  }
}

// Script steps: "s3" publishes 3 on the source, "o3" on the other stream, "sc"/"oc" complete them.
void Play(Subject<int>& source, Subject<int>& other, const std::vector<std::string>& script) {
  for (const auto& step : script) {
    // Only an 's' picks the source; any other first letter means the other stream. The rest is "c"
    // or a number with an optional sign, so "s-1" publishes -1.
    Subject<int>& target = step[0] == 's' ? source : other;
    if (step.substr(1) == "c") target.OnCompleted();
    else target.OnNext(std::stoi(step.substr(1)));
  }
}

TEST_F(OperatorTest, OperatorsShapeTheStreamAndReleaseTheirSourcesWhenTheyEnd) {
  struct Case {
    const char* name;
    std::function<Observable<int>(const Observable<int>& source, const Observable<int>& other)> build;
    std::vector<std::string> script;
    Log expected;
    bool sourceReleased;  // the source has no subscriber left at the end
  };
  // In the Merge row the source's completion loses s3 but o4 still passes, and C comes once both
  // streams have completed. In the chained row Skip drops 7, Where drops -1, and Take ends the
  // chain with 9, before 10 is published.
  const Case cases[] = {
      {"Where", [](auto& s, auto&) { return s.Where([](int v) { return v % 2 == 1; }); },
       {"s1", "s2", "s3"}, {"1", "3"}, false},
      {"Select", [](auto& s, auto&) { return s.Select([](int v) { return v * 10; }); },
       {"s1", "s2"}, {"10", "20"}, false},
      {"First", [](auto& s, auto&) { return s.First(); }, {"s5", "s6"}, {"5", "C"}, true},
      {"First of an empty stream", [](auto& s, auto&) { return s.First(); }, {"sc"},
       {"E:Sequence contains no elements."}, true},
      {"Take", [](auto& s, auto&) { return s.Take(2); }, {"s1", "s2", "s3"}, {"1", "2", "C"}, true},
      {"Take(0)", [](auto& s, auto&) { return s.Take(0); }, {"s1"}, {"C"}, true},
      {"Skip", [](auto& s, auto&) { return s.Skip(2); }, {"s1", "s2", "s3", "s4"}, {"3", "4"}, false},
      {"Merge", [](auto& s, auto& o) { return s.Merge(o); }, {"s1", "o2", "sc", "s3", "o4", "oc"},
       {"1", "2", "4", "C"}, true},
      {"TakeUntil", [](auto& s, auto& o) { return s.TakeUntil(o); }, {"s1", "s2", "o9", "s3"},
       {"1", "2", "C"}, true},
      {"chained", [](auto& s, auto&) { return s.Skip(1).Where([](int v) { return v > 0; }).Take(2); },
       {"s7", "s-1", "s8", "s9", "s10"}, {"8", "9", "C"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> source, other;
    Log log;
    auto sub = c.build(source, other)
                   .Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                              [&](std::exception_ptr e) { log.push_back("E:" + Message(e)); },
                              [&] { log.push_back("C"); });
    Play(source, other, c.script);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(!source.HasObservers(), c.sourceReleased);
    EXPECT_EQ(sub.IsDisposed(), c.sourceReleased);  // an ended stream ends the subscription
    // For a row whose stream is still running this is what releases the source; for an ended one
    // it repeats an end that has already happened.
    sub.Dispose();
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(other.HasObservers());
  }
}

TEST_F(OperatorTest, FirstOfAReactivePropertyEndsInsideSubscribe) {
  ReactiveProperty<int> p(4);
  Log log;
  // The property delivers 4 from within Subscribe, so First ends before there is a handle to store
  // in sub. The handle must still come back disposed.
  auto sub = p.First().Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("C"); });
  EXPECT_EQ(log, (Log{"4", "C"}));
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_FALSE(p.HasObservers());
}

TEST_F(OperatorTest, SubscribeTakesAValueOrNothing) {
  Subject<Unit> clicks;
  int withValue = 0, without = 0;
  clicks.Subscribe([&](const Unit&) { ++withValue; });
  clicks.Subscribe([&] { ++without; });
  clicks.OnNext();
  EXPECT_EQ(withValue, 1);
  EXPECT_EQ(without, 1);
}

}  // namespace
