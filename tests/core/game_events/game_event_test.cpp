/*
 * Tests three ways of passing news between objects: the event asset raised directly, the same
 * asset reached through a scene component, and a static message carrying an advert format. The
 * test doubles append what they receive to vectors, so comparing a whole vector checks the order
 * and the number of calls together. The second test relies on a resource path giving the component
 * and the raiser the same event object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_events/game_event.hpp"
#include "core/game_events/game_event_info.hpp"
#include "core/game_events/game_event_listener_component.hpp"
#include "core/game_events/int_value_message.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"

namespace {

using vantrel::runtime::GameEvent;
using vantrel::runtime::GameEventInfo;
using vantrel::runtime::IGameEventListener;
using vantrel::runtime::VantrelConfigAsset;

// Several listeners write into one borrowed log, which has to outlive them. The name is pushed
// before the callback runs, so a listener that throws still leaves its mark.
struct Listener : IGameEventListener {
  Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void OnEventRaised(VantrelConfigAsset* /*argument*/) override {
    log->push_back(name);
    if (onRaised) onRaised();
  }
  std::string name;
  std::vector<std::string>* log;
  // May stay empty. Tests use it to change the registrations, or to throw, in the middle of a
  // raise.
  std::function<void()> onRaised;
};

TEST(GameEvent, RaisesLastRegisteredFirstAndSurvivesSelfRemoval) {
  std::vector<std::string> log;
  GameEvent event;
  event.Raise();  // no listeners: nothing
  Listener a("A", &log), b("B", &log), c("C", &log);
  event.Register(&a);
  event.Register(&b);
  event.Register(&c);
  // A null listener is ignored: the raise below still gives three names.
  event.Register(nullptr);
  event.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));

  log.clear();
  // B leaves the list while the walk is standing on it; A, the next in line, must still be
  // reached.
  b.onRaised = [&] { event.Unregister(&b); };
  event.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
  log.clear();
  event.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"C", "A"}));

  // A listener registered during a raise waits for the next one; a throw ends the walk.
  log.clear();
  Listener d("D", &log);
  c.onRaised = [&] { event.Register(&d); };
  a.onRaised = [] {};
  event.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"C", "A"}));
  c.onRaised = [] { throw std::runtime_error("listener failed"); };
  log.clear();
  // The order is now A, C, D, so the walk logs D, then C, whose throw keeps A from being reached.
  event.Unregister(&d);
  event.Register(&d);
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"D", "C"}));
}

// A component whose method scene data wires as a response.
class Receiver : public engine::Component {
 public:
  void OnFlights(VantrelConfigAsset* argument) { received.push_back(argument); }
  std::vector<VantrelConfigAsset*> received;
};

TEST(GameEvent, ListenerComponentWiresResponsesWhileEnabled) {
  const std::shared_ptr<GameEvent> flightsComplete = engine::Resources::Load<GameEvent>("Events/FlightsRequestCompleteEvent");
  ASSERT_TRUE(flightsComplete);
  VantrelConfigAsset delivered;
  engine::World world;
  auto& go = world.CreateGameObject("Listeners");
  auto& receiver = go.AddComponent<Receiver>();
  world.BeginConstruction();
  auto& listener = go.AddComponent<vantrel::runtime::GameEventListenerComponent>();
  // Events is filled before EndConstruction, so the wiring is complete by the time the event is
  // raised.
  GameEventInfo info;
  info.Name = "Flights";
  info.Event = engine::AssetRef<GameEvent>("Events/FlightsRequestCompleteEvent");
  // The callback casts without a check, so the component given beside it must be a Receiver.
  info.Response.emplace_back(receiver, "OnFlights", [](engine::Component& c, VantrelConfigAsset* a) {
    static_cast<Receiver&>(c).OnFlights(a);
  });
  listener.Events.push_back(std::move(info));
  world.EndConstruction();

  // Whoever loads the event's resource raises the one the listener registered with.
  engine::Resources::Load<GameEvent>("Events/FlightsRequestCompleteEvent")->Raise(&delivered);
  // Comparing addresses shows that the argument arrives as the same object, not as a copy.
  EXPECT_EQ(receiver.received, (std::vector<VantrelConfigAsset*>{&delivered}));
  listener.SetEnabled(false);
  EXPECT_TRUE(flightsComplete->Listeners().empty());
  flightsComplete->Raise(&delivered);
  EXPECT_EQ(receiver.received.size(), 1u);
}

TEST(IntValueMessage, CarriesTheAdvertFormat) {
  std::vector<vantrel::ads::AdFormat> seen;
  vantrel::observing::Observer<vantrel::runtime::IntValueMessage> observer =
      [&](const vantrel::runtime::IntValueMessage& m) { seen.push_back(m.Format); };
  // The observer captures a local vector by reference and sits in a static list, so it has to be
  // removed before the test returns.
  vantrel::runtime::IntValueMessage::AddObserver(observer);
  vantrel::runtime::IntValueMessage::NotifyObservers(vantrel::ads::AdFormat::Banner);
  // Called without a format, the message carries RewardedVideo, the second value expected below.
  vantrel::runtime::IntValueMessage::NotifyObservers();
  vantrel::runtime::IntValueMessage::RemoveObserver(observer);
  EXPECT_EQ(seen, (std::vector<vantrel::ads::AdFormat>{vantrel::ads::AdFormat::Banner,
                                                        vantrel::ads::AdFormat::RewardedVideo}));
}

}  // namespace
