#include <gtest/gtest.h>

#include <vector>

#include "platform/event/event.h"

namespace kw {
namespace {

TEST(Event, UnsubscribingInsideAHandlerIsSafe) {
  Event<int> e;
  std::vector<int> calls;
  Connection second;
  Connection first = e.Subscribe([&](int v) {
    calls.push_back(v);
    first.Disconnect();   // itself
    second.Disconnect();  // a later one: not called in this raise
  });
  second = e.Subscribe([&](int v) { calls.push_back(100 + v); });
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, SubscribingDuringARaiseRunsFromTheNextRaise) {
  Event<> e;
  int late = 0;
  std::vector<Connection> keep;
  keep.push_back(e.Subscribe([&] { keep.push_back(e.Subscribe([&] { ++late; })); }));
  e.Invoke();
  EXPECT_EQ(late, 0);
  e.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(Event, ScopedConnectionEndsWithItsOwnerAndOutlivingTheEventIsFine) {
  int n = 0;
  auto e = std::make_unique<Event<>>();
  {
    ScopedConnection c = e->Subscribe([&] { ++n; });
    e->Invoke();
  }
  e->Invoke();
  EXPECT_EQ(n, 1);
  ScopedConnection dangling = e->Subscribe([&] { ++n; });
  e.reset();
  EXPECT_FALSE(dangling.Connected());  // and its destructor does nothing harmful
}

// An object that dies of its own event (a death handler destroying it): the raise still reaches
// the handlers after the one that destroyed it, and nothing is left connected afterwards.
TEST(Event, AnEventDestroyedByItsOwnHandlerFinishesTheRaise) {
  auto e = std::make_unique<Event<>>();
  int later = 0;
  Connection first = e->Subscribe([&] { e.reset(); });
  Connection second = e->Subscribe([&] { ++later; });
  e->Invoke();
  EXPECT_EQ(later, 1);
  EXPECT_FALSE(second.Connected());
  second.Disconnect();
}

}  // namespace
}  // namespace kw
