/*
 * Checks how messages reach observers: by exact class, in registration order, and over a list that
 * stays fixed while a notification runs. Two tests call the hub directly; the last uses the static
 * calls a message type inherits and also checks that the message is disposed. Observers are bound
 * methods or lambdas that record into locals, and the tests compare those records.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/observing/observer_hub.hpp"
#include "core/observing/typed_observer_message.hpp"

namespace {

using vantrel::observing::Observer;
using vantrel::observing::ObserverHub;
using vantrel::observing::ObserverMessage;
using vantrel::observing::TypedObserverMessage;

struct CoinsChanged : ObserverMessage {
  int coins = 0;
};
// Adds nothing to its base, so the class alone decides which observers get it.
struct BonusCoinsChanged : CoinsChanged {};

// Each test uses its own message types: the registry lives for the whole process.
struct Recorder {
  std::vector<std::string> calls;
  void First(const CoinsChanged& m) { calls.push_back("first:" + std::to_string(m.coins)); }
  void Second(const CoinsChanged& m) { calls.push_back("second:" + std::to_string(m.coins)); }
};

TEST(ObserverHub, DeliversToExactClassInRegistrationOrderAndCountsDuplicates) {
  Recorder r;
  const auto first = Observer<CoinsChanged>::Bind<&Recorder::First>(&r);
  const auto second = Observer<CoinsChanged>::Bind<&Recorder::Second>(&r);
  ObserverHub::NotifyObservers(BonusCoinsChanged{});  // never registered: nothing happens
  ObserverHub::AddObserver(first);
  ObserverHub::AddObserver(second);
  // The list is now first, second, first; a duplicate is a registration of its own.
  ObserverHub::AddObserver(first);
  int derived = 0;
  ObserverHub::AddObserver<BonusCoinsChanged>([&](const BonusCoinsChanged&) { ++derived; });

  CoinsChanged m;
  m.coins = 5;
  ObserverHub::NotifyObservers(m);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first:5", "second:5", "first:5"}));

  // A derived message reaches only observers of its own class.
  r.calls.clear();
  ObserverHub::NotifyObservers(BonusCoinsChanged{});
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(derived, 1);

  // One removal takes away one registration; a bound method equals a new binding of it.
  ObserverHub::RemoveObserver(Observer<CoinsChanged>::Bind<&Recorder::First>(&r));
  ObserverHub::NotifyObservers(m);
  // The earliest matching registration is the one removed: first, second, first becomes second,
  // first.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"second:5", "first:5"}));
  ObserverHub::RemoveObserver(first);
  ObserverHub::RemoveObserver(second);
  ObserverHub::RemoveObserver(second);  // not registered any more: nothing
  r.calls.clear();
  ObserverHub::NotifyObservers(m);
  EXPECT_TRUE(r.calls.empty());
}

struct NameChanged : ObserverMessage {};

TEST(ObserverHub, ChangesDuringANotificationCountFromTheNextOne) {
  std::vector<std::string> calls;
  // Declared before it is assigned so that the lambda can capture it by reference and, when run,
  // remove itself.
  Observer<NameChanged> self;
  Observer<NameChanged> late = [&](const NameChanged&) { calls.push_back("late"); };
  self = [&](const NameChanged&) {
    calls.push_back("self");
    ObserverHub::RemoveObserver(self);
    ObserverHub::AddObserver(late);
  };
  Observer<NameChanged> other = [&](const NameChanged&) { calls.push_back("other"); };
  ObserverHub::AddObserver(self);
  ObserverHub::AddObserver(other);
  ObserverHub::NotifyObservers(NameChanged{});
  // Removing self during the walk must not skip other, and late waits for the next notification.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
  calls.clear();
  ObserverHub::NotifyObservers(NameChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"other", "late"}));
  // Both lambdas refer to the local calls vector, which the registry would outlive.
  ObserverHub::RemoveObserver(other);
  ObserverHub::RemoveObserver(late);
}

// The test never holds the message that NotifyObservers() sends, so disposals are counted in a
// static member.
struct Unlocked : TypedObserverMessage<Unlocked> {
  static inline int s_disposed = 0;
  void Dispose() override { ++s_disposed; }
};

TEST(TypedObserverMessage, ThrowingObserverStopsTheWalkAndTheMessageIsStillDisposed) {
  int after = 0;
  Observer<Unlocked> thrower = [](const Unlocked&) { throw std::runtime_error("observer failed"); };
  Observer<Unlocked> next = [&](const Unlocked&) { ++after; };
  // Registered ahead of next, so that a count of 0 in after proves the walk stopped at the throw.
  Unlocked::AddObserver(thrower);
  Unlocked::AddObserver(next);
  // The exception must reach the caller, with the message disposed on the way out.
  EXPECT_THROW(Unlocked::NotifyObservers(), std::runtime_error);
  EXPECT_EQ(Unlocked::s_disposed, 1);
  EXPECT_EQ(after, 0);
  Unlocked::RemoveObserver(thrower);
  // The failed round left next registered: with the thrower gone it is reached, and a second
  // disposal is counted.
  Unlocked::NotifyObservers();
  EXPECT_EQ(Unlocked::s_disposed, 2);
  EXPECT_EQ(after, 1);
  Unlocked::RemoveObserver(next);
}

}  // namespace
