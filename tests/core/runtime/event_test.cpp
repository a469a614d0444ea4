/*
 * Exercises the delegate and event types as their users meet them: delegates are compared and
 * called directly, events are subscribed to, raised and copied. What ties the event tests together
 * is that a raise works on the handler list as it stood when the raise began, so handlers may add,
 * remove, throw or even destroy the event. Removal finds a handler by delegate equality, which is
 * why the first test matters to the others. The handlers write to a list of calls, and the
 * expected values are the exact order of those calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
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

// Equality needs both the same object and the same method. Two lambdas with identical bodies are
// still different types, so a lambda can be matched only through a copy of the delegate that holds
// it.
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
  // The lambda captures `self` by reference, so by the time it runs, `self` holds this very
  // handler and Remove can match the subscribed one. The first raise calls only "self", because
  // `late` joins after it began; the second calls only "late".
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

// What each raise calls when handlers change the list under it: the calls of two raises in a
// row, "|" between them.
TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextOne) {
  using H = Event<int>::Handler;
  struct Case {
    const char* name;
    // Handlers that others remove are kept in `named`, so that a lambda names them by address.
    std::function<void(Event<int>&, std::vector<std::string>&, std::vector<std::unique_ptr<H>>& named)> subscribe;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a removed later handler is still called by this raise",
       [](Event<int>& e, std::vector<std::string>& calls, std::vector<std::unique_ptr<H>>& named) {
         // The delegate is allocated before it has a value so that the first handler can capture
         // its address. It must be assigned before it is added to the event.
         H* later = named.emplace_back(std::make_unique<H>()).get();
         e.Add([&e, &calls, later](int) {
           calls.push_back("first");
           e.Remove(*later);
         });
         *later = [&calls](int) { calls.push_back("later"); };
         e.Add(*later);
       },
       "first later|first"},
      {"a raise from a handler walks the list as it is then",
       [](Event<int>& e, std::vector<std::string>& calls, std::vector<std::unique_ptr<H>>& named) {
         H* second = named.emplace_back(std::make_unique<H>()).get();
         e.Add([&e, &calls, second](int depth) {
           calls.push_back("first" + std::to_string(depth));
           // Only depth 0 changes the list and raises again, which stops the recursion. In round
           // one the inner raise sees first and added, while the outer one goes on to the removed
           // second. In round two the list starts as first and added and gains another added, so
           // the inner raise calls added twice and the outer one once.
           if (depth == 0) {
             e.Remove(*second);
             e.Add([&calls](int d) { calls.push_back("added" + std::to_string(d)); });
             e.Raise(1);
           }
         });
         *second = [&calls](int d) { calls.push_back("second" + std::to_string(d)); };
         e.Add(*second);
       },
       "first0 first1 added1 second0|first0 first1 added1 added1 added0"},
      {"a handler that throws ends the raise and leaves the list sound",
       [](Event<int>& e, std::vector<std::string>& calls, std::vector<std::unique_ptr<H>>& named) {
         H* self = named.emplace_back(std::make_unique<H>()).get();
         *self = [&e, &calls, self](int) {
           calls.push_back("throws");
           // Removal comes before the throw, so the second round finds only the other handler and
           // gives "after".
           e.Remove(*self);
           throw std::runtime_error("boom");
         };
         e.Add(*self);
         e.Add([&calls](int) { calls.push_back("after"); });
       },
       "throws|after"},
  };
  for (const Case& c : cases) {
    // Fresh for each case and declared before the event, so the named handlers outlive it.
    std::vector<std::unique_ptr<H>> named;
    Event<int> event;
    std::vector<std::string> calls;
    c.subscribe(event, calls, named);
    std::string seen;
    for (int round = 0; round < 2; ++round) {
      calls.clear();
      try {
        event.Raise(0);
      } catch (const std::runtime_error&) {
      }
      if (round > 0) seen += "|";
      for (std::size_t i = 0; i < calls.size(); ++i) seen += (i ? " " : "") + calls[i];
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST(Event, ARaiseGoesOnWhenAHandlerDestroysTheEvent) {
  std::vector<std::string> calls;
  auto event = std::make_unique<Event<>>();
  event->Add([&] {
    calls.push_back("destroys");
    // The event goes away in the middle of its own raise. The handler after this one must still be
    // called, so the raise cannot depend on the event object from here on.
    event.reset();
  });
  event->Add([&] { calls.push_back("after"); });
  event->Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"destroys", "after"}));
  EXPECT_EQ(event, nullptr);
}

TEST(Event, ACopyHoldsTheSubscribedHandlersOnly) {
  Event<int> event;
  Counter a, b;
  using D = Event<int>::Handler;
  event.Add(D::Bind<&Counter::Hit>(&a));
  event.Add(D::Bind<&Counter::Hit>(&b));
  event.Remove(D::Bind<&Counter::Hit>(&b));
  // Taken after b was removed and before a is. Raising the copy with 2 therefore reaches a alone,
  // and emptying the original does not empty the copy.
  const Event<int> copy = event;
  event.Remove(D::Bind<&Counter::Hit>(&a));
  EXPECT_FALSE(event.HasSubscribers());
  copy.Raise(2);
  EXPECT_EQ(a.hits, 2);
  EXPECT_EQ(b.hits, 0);
}

}  // namespace
