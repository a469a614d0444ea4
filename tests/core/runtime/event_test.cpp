#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/delegate.hpp"
#include "core/runtime/event.hpp"

namespace {

using vantrel::runtime::Delegate;
using vantrel::runtime::Event;

struct Counter {
  int hits = 0;
  void Hit(int n) { hits += n; }
  void Other(int) {}
};

TEST(Delegate, EqualityFollowsObjectAndMethod) {
  Counter a, b;
  using D = Delegate<void(int)>;
  EXPECT_EQ(D::Bind<&Counter::Hit>(&a), D::Bind<&Counter::Hit>(&a));
  EXPECT_FALSE(D::Bind<&Counter::Hit>(&a) == D::Bind<&Counter::Hit>(&b));
  EXPECT_FALSE(D::Bind<&Counter::Hit>(&a) == D::Bind<&Counter::Other>(&a));
  D lambda = [](int) {};
  D copy = lambda;
  D lookalike = [](int) {};
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == lookalike);
  D::Bind<&Counter::Hit>(&a)(3);
  EXPECT_EQ(a.hits, 3);
}

TEST(Event, RaiseWalksTheListItStartedWith) {
  Event<int> event;
  std::vector<std::string> calls;
  Event<int>::Handler late = [&](int) { calls.push_back("late"); };
  Event<int>::Handler self;
  self = [&](int) {
    calls.push_back("self");
    event.Remove(self);
    event.Add(late);
  };
  event.Add(self);
  EXPECT_TRUE(event.HasSubscribers());
  event.Raise(1);
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
  event.Remove(late);
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
