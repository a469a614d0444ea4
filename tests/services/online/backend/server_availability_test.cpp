// The reachability poller against a real server on this machine: one message at the first
// answer and one per change, a dead start, and answers that come late or after a stop.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/game_events/server_availability_message.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/backend/server_availability_manager.hpp"
#include "tests/support/local_http_server.hpp"

namespace {

using vantrel::runtime::ServerAvailabilityMessage;
using vantrel::server_availability::ServerAvailabilityManager;

class ServerAvailability : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs on the server's threads while the test runs on its own, hence the mutex and the
    // atomics. Requests are numbered from 1, so a m_holdRequest of 0 holds none. A held request
    // answers 404 after Release, whatever m_status says.
    m_server.Routes().Get("/page", [this](const httplib::Request&, httplib::Response& res) {
      int number = 0;
      {
        std::lock_guard lock(m_mutex);
        // Counted under the lock so that WaitForRequests cannot test the old count and then miss
        // the notification.
        number = ++m_requests;
      }
      m_changed.notify_all();
      if (number == m_holdRequest) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_released; });
        res.status = 404;
        return;
      }
      res.status = m_status;
    });
    m_server.Start();
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_manager = &m_world.CreateGameObject("Availability").AddComponent<ServerAvailabilityManager>();
    vantrel::observing::ObserverHub::AddObserver(m_observer);
  }
  void TearDown() override {
    // A handler still waiting for m_released would keep its server thread from ending, so it is
    // let go before the members are destroyed.
    Release();
    // The observer is a member that captures this fixture, so the hub has to forget it before the
    // fixture goes.
    vantrel::observing::ObserverHub::RemoveObserver(m_observer);
  }
  void Release() {
    {
      std::lock_guard lock(m_mutex);
      m_released = true;
    }
    m_changed.notify_all();
  }
  // Blocks until the server has seen `count` requests: the order the checks reach it in is
  // then the order they were sent in.
  void WaitForRequests(int count) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_requests >= count; });
  }
  // One interval of frames; the check it starts is answered before the last frame.
  void Interval(std::size_t leftRunning = 0) {
    for (int i = 0; i < 3; ++i) m_world.Step(0.5);
    m_world.Step(0.5);  // the check starts
    m_web->WaitForTransfers(leftRunning);
    m_world.Step(1.0 / 60);
  }

  // The handler uses the mutex, the condition and the counters, so they are declared before the
  // server and outlive it on destruction. m_observer comes after m_reports, which it fills.
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_released = false;
  std::atomic<int> m_requests = 0;
  std::atomic<int> m_status = 200;
  std::atomic<int> m_holdRequest = 0;
  yolkrise::testing::LocalHttpServer m_server;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  ServerAvailabilityManager* m_manager = nullptr;
  std::vector<bool> m_reports;
  vantrel::observing::Observer<ServerAvailabilityMessage> m_observer{
      [this](const ServerAvailabilityMessage& message) { m_reports.push_back(message.IsAvailable); }};
};

TEST_F(ServerAvailability, AReachableServerIsToldOnceThenA404IsToldOnce) {
  // No configuration is set here, so these are the built-in values, and the steps below are built
  // on the 2 s.
  EXPECT_EQ(m_manager->IntervalSeconds(), 2.0f);
  EXPECT_EQ(m_manager->TimeoutMilliseconds(), 5000);
  m_manager->CheckServerAvailability(m_server.Url("/page"));
  m_world.Step(1.0);
  EXPECT_EQ(m_requests, 0) << "the first check waits one interval";
  // The steps now add up to 1.0 + 0.5 + 0.5 = 2.0 s, which sends the first check.
  m_world.Step(0.5);
  m_world.Step(0.5);
  m_web->WaitForTransfers();
  m_world.Step(1.0 / 60);
  EXPECT_EQ(m_reports, std::vector<bool>{true});
  Interval();
  Interval();
  EXPECT_EQ(m_reports, std::vector<bool>{true}) << "no news while it stays up";
  m_status = 404;
  Interval();
  Interval();
  EXPECT_EQ(m_reports, (std::vector<bool>{true, false}));
  EXPECT_FALSE(m_manager->IsDeadStart());
}

// A dead start means that the first answer after a start was a failure. A later success is
// reported but does not clear the mark; only the stop does.
TEST_F(ServerAvailability, ADeadStartStaysMarkedUntilAStopAndAStartTellsTheFirstAnswerAgain) {
  m_status = 503;
  m_manager->CheckServerAvailability(m_server.Url("/page"));
  Interval();
  EXPECT_EQ(m_reports, std::vector<bool>{false});
  EXPECT_TRUE(m_manager->IsDeadStart());
  m_status = 200;
  Interval();
  EXPECT_EQ(m_reports, (std::vector<bool>{false, true}));
  EXPECT_TRUE(m_manager->IsDeadStart()) << "until the checks stop";
  m_manager->StopCheckingServerAvailability();
  EXPECT_FALSE(m_manager->IsDeadStart());
  m_manager->CheckServerAvailability(m_server.Url("/page"));
  Interval();
  EXPECT_EQ(m_reports, (std::vector<bool>{false, true, true})) << "the first answer after a start is told";
}

// Answers count by the order in which their checks were sent, not by arrival. Without that rule
// the late 404 of check 1 would overrule the newer 200 of check 2 and report a loss that never
// happened.
TEST_F(ServerAvailability, AnAnswerOlderThanTheLastToldOrSentBeforeAStopIsDropped) {
  m_holdRequest = 1;
  m_manager->CheckServerAvailability(m_server.Url("/page"));
  for (int i = 0; i < 4; ++i) m_world.Step(0.5);  // check 1 goes and is held
  // Check 2 must not go out before the server has numbered check 1, or the wrong one would be
  // held.
  WaitForRequests(1);
  // One transfer, the held one, may stay out during this wait.
  Interval(1);                                    // check 2 answers 200 while 1 is still out
  EXPECT_EQ(m_reports, std::vector<bool>{true});
  Release();  // check 1 answers 404 now: stale
  m_web->WaitForTransfers();
  m_world.Step(1.0 / 60);
  EXPECT_EQ(m_reports, std::vector<bool>{true});

  // A check sent before a stop does not count after the next start.
  {
    std::lock_guard lock(m_mutex);
    // Still true from the first half; left so, the next held request would pass straight through.
    m_released = false;
  }
  // Two requests have been seen, so this holds the fourth: the third is answered 200 in the
  // interval below, and the one after it waits.
  m_holdRequest = m_requests + 2;
  Interval();                    // one more 200: nothing new
  for (int i = 0; i < 4; ++i) m_world.Step(0.5);  // the held one goes
  WaitForRequests(m_holdRequest);
  m_manager->StopCheckingServerAvailability();
  // The new round starts while the old check is still out, so the late 404 arrives when the
  // manager is running again and has to be told apart by its round.
  m_manager->CheckServerAvailability(m_server.Url("/page"));
  Release();
  m_web->WaitForTransfers();
  m_world.Step(1.0 / 60);
  EXPECT_EQ(m_reports, std::vector<bool>{true}) << "the 404 belongs to the stopped round";
  EXPECT_FALSE(m_manager->IsDeadStart());
  Interval();
  // The second true is the first answer of the new round, told although the state before the stop
  // was the same.
  EXPECT_EQ(m_reports, (std::vector<bool>{true, true}));
}

TEST(ServerAvailabilitySettings, AnIntervalOrTimeoutOfZeroOrLessFallsBackToTwoSecondsAndFiveThousandMilliseconds) {
  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  // Zero and a negative number stand for the two kinds of unusable value. Each falls back on its
  // own and is named in the log.
  config->GameConfig.ServerTestInterval = 0.0f;
  config->GameConfig.ServerTestTimeout = -3;
  vantrel::AppConfigHolder::SetConfig(config);
  engine::LogCapture log;
  engine::World world;
  auto& manager = world.CreateGameObject("Availability").AddComponent<ServerAvailabilityManager>();
  EXPECT_EQ(manager.IntervalSeconds(), 2.0f);
  EXPECT_EQ(manager.TimeoutMilliseconds(), 5000);
  EXPECT_TRUE(log.Contains("ServerTestInterval"));
  EXPECT_TRUE(log.Contains("ServerTestTimeout"));
  // The holder was given this same object, so the new values reach the next component without
  // another SetConfig.
  config->GameConfig.ServerTestInterval = 0.5f;
  config->GameConfig.ServerTestTimeout = 800;
  auto& configured = world.CreateGameObject("Configured").AddComponent<ServerAvailabilityManager>();
  EXPECT_EQ(configured.IntervalSeconds(), 0.5f);
  EXPECT_EQ(configured.TimeoutMilliseconds(), 800);
  // The holder is shared by the whole process; clearing it brings back the built-in values for the
  // tests that follow.
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

}  // namespace
