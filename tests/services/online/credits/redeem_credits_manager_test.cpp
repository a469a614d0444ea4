// The credits request against a real HTTP server on this machine: asked at the end of the
// first frame and at every return to the foreground, with the game's id and the device's;
// what comes back is sent on as one message, a backend error is logged, and an endpoint
// that is neither https nor this machine is refused.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/device/device_unique_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/credits/credits_received_message.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::redeem_credits::CreditsReceivedMessage;
using vantrel::redeem_credits::RedeemCreditsManager;

// The fixture joins a local server, a world and one manager. Its tests share one cycle: a request
// goes out, the handler records the form and answers with the current reply text, and the observer
// notes how many credits each message carried. A test picks the next answer by changing the reply
// text before the request that should get it.
class CreditsRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_server.Routes().Post("/credits", [this](const httplib::Request& req, httplib::Response& res) {
      // httplib runs handlers on its own threads, hence the atomic counter. The plain strings rely
      // on order instead: tests touch them only before a request is sent or after Frame has waited
      // for the transfer.
      ++requests;
      form = req.get_param_value("appName") + "|" + req.get_param_value("uid");
      res.set_content(reply, "application/json");
    });
    m_server.Start();
    web = &world.AddSystem<engine::WebRequestSystem>();
    manager = &world.CreateGameObject("Credits").AddComponent<RedeemCreditsManager>();
    // The port is known once the server runs, and the address must be in place before any frame is
    // stepped, because the end of the first frame already uses it.
    manager->CreditsService().Config = {"127.0.0.1:" + std::to_string(m_server.Port()), "credits", "http"};
    CreditsReceivedMessage::AddObserver(m_observer);
  }
  // Observers are registered on the message type, not on this fixture, and the callback captures
  // this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { CreditsReceivedMessage::RemoveObserver(m_observer); }

  // Waiting comes before stepping so that a reply under way is delivered in this step. A request
  // sent during the step is heard in the next call, which is why the automatic first request takes
  // two.
  void Frame() {
    web->WaitForTransfers();
    world.Step(1.0 / 60);
  }

  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::LocalHttpServer m_server;
  engine::LogCapture log;
  engine::World world;
  engine::WebRequestSystem* web = nullptr;
  RedeemCreditsManager* manager = nullptr;
  std::string reply = R"({"result":[{"type":"coin","amount":50},{"type":"coin","amount":25}]})";
  std::atomic<int> requests = 0;
  std::string form;
  std::vector<std::size_t> received;

 private:
  // One entry is kept per message, holding its number of credits: the default reply gives a single
  // 2, not two entries.
  vantrel::observing::Observer<CreditsReceivedMessage> m_observer{
      [this](const CreditsReceivedMessage& message) { received.push_back(message.Credits.size()); }};
};

TEST_F(CreditsRequest, AsksOnceStartedAndAtEveryReturnFromTheBackground) {
  EXPECT_FALSE(manager->IsReady());
  Frame();  // the request goes at the end of the first frame
  EXPECT_TRUE(manager->IsReady());
  Frame();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(form, std::string(RedeemCreditsManager::kApplicationName) + "|" + vantrel::device::DeviceUniqueIdentifier::Get());
  EXPECT_EQ(received, std::vector<std::size_t>{2});

  world.SendApplicationPause(true);
  Frame();
  EXPECT_EQ(requests, 1) << "going to the background asks nothing";
  world.SendApplicationPause(false);
  Frame();
  Frame();
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(received.size(), 2u) << "the request sends on whatever the backend holds";
}

TEST_F(CreditsRequest, BackendErrorsAndEmptyRepliesSendNothing) {
  // The reply holds an error and a credit together. No message may come of it, so the error wins
  // over the result.
  reply = R"({"error":{"code":4,"message":"no such player"},"result":[{"type":"coin","amount":5}]})";
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains("Redeem failed: no such player"));
  reply = R"({"result":[]})";
  // This request is already under way when Frame waits, so one call is enough. With the automatic
  // one and the next, the server counts three.
  manager->Request();
  Frame();
  reply = "<html>busy</html>";
  manager->Request();
  Frame();
  EXPECT_EQ(requests, 3);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(log.Contains("Credits reply refused"));
}

TEST(CreditsEndpoint, OnlyHttpsOrThisMachine) {
  struct Case {
    vantrel::ServiceConfig config;
    bool allowed;
  };
  // Plain http passes only when the host itself is this machine, with or without a port. A name
  // that merely begins like a local one fails, and so does any "@", since in a URL the host is
  // what follows it.
  const std::vector<Case> cases{{{"backend.example", "credits", "https"}, true},
                                {{"127.0.0.1:8080", "credits", "http"}, true},
                                {{"localhost", "credits", "http"}, true},
                                {{"[::1]:99", "credits", "http"}, true},
                                {{"backend.example", "credits", "http"}, false},
                                {{"127.0.0.1.evil.example", "credits", "http"}, false},
                                {{"localhost@evil.example", "credits", "http"}, false},
                                {{"localhost:80@evil.example", "credits", "http"}, false},
                                {{"backend.example@elsewhere", "credits", "https"}, false},
                                {{"backend.example", "credits", "ftp"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config.ToString());
    EXPECT_EQ(RedeemCreditsManager::IsAllowedEndpoint(c.config), c.allowed);
  }
}

TEST_F(CreditsRequest, APlainHttpEndpointElsewhereIsRefusedUnsent) {
  // Replaces the address from SetUp before the first frame, so the automatic request is the one
  // refused.
  manager->CreditsService().Config = {"backend.example", "credits", "http"};
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains("Credits request refused: the endpoint must be https: http://backend.example/credits"));
  EXPECT_EQ(requests, 0);
  EXPECT_TRUE(received.empty());
}

}  // namespace
