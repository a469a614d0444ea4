// A backend endpoint against a real HTTP server on this machine: the form it posts, one
// request at a time when asked, HTTP error replies, a transport failure, and a service that
// goes before its answer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/networking/web_request_runner.hpp"
#include "tests/support/local_http_server.hpp"

namespace {

using vantrel::Service;
using vantrel::networking::HttpRequestData;
using vantrel::networking::QueryItem;
using vantrel::networking::RequestError;

// What one callback handed over, kept so a test can check it after the frame that delivered it. An
// empty error means the request succeeded.
struct Reply {
  int id = 0;
  std::string text;
  std::optional<RequestError> error;
};

// Every test here follows the same path: start a request, call Deliver, then look at what the
// callbacks left behind. The server is declared before the world, so on destruction the world and
// its web request system go first, while the server they talk to still exists.
class BackendService : public ::testing::Test {
 protected:
  void SetUp() override {
    // Echoes the decoded form fields. httplib keeps parameters sorted by name, so the echo shows
    // names in alphabetical order, not in the order they were sent.
    m_server.Routes().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++posts;
      std::string body;
      for (const auto& [name, value] : req.params) body += name + "=" + value + ";";
      res.set_content(body, "text/plain");
    });
    // The route ends in a slash because HttpRequestData puts one before the question mark: a
    // request for "/query" arrives as "/query/?...".
    m_server.Routes().Get("/query/", [](const httplib::Request& req, httplib::Response& res) {
      std::string body;
      for (const auto& [name, value] : req.params) body += name + "=" + value + ";";
      res.set_content(body, "text/plain");
    });
    // The status is 500 while the body carries code 9, so a test can tell which of the two ends up
    // in RequestError::Code.
    m_server.Routes().Post("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("{\"error\":{\"code\":9,\"message\":\"down\"}}", "application/json");
    });
    m_server.Start();
    web = &world.AddSystem<engine::WebRequestSystem>();
  }

  // The path is given without a leading slash: "echo" reaches the route "/echo". The caller owns
  // the service, and dropping it is how a test makes a service go early.
  std::unique_ptr<Service> ServiceAt(const std::string& path) {
    auto service = std::make_unique<Service>();
    service->Config = {"127.0.0.1:" + std::to_string(m_server.Port()), path, "http"};
    return service;
  }
  // The callback holds a reference to the vector, so the vector must outlive any request that may
  // still answer.
  Service::Callback Into(std::vector<Reply>& replies) {
    return [&replies](Service&, int id, const std::string&, const std::string& text,
                      const std::optional<RequestError>& error, const std::any&) {
      replies.push_back({id, text, error});
    };
  }
  // Waiting only finishes the transfers; callbacks run in the world step that follows. A request
  // started from inside a callback therefore needs a second Deliver.
  void Deliver() {
    web->WaitForTransfers();
    world.Step(1.0 / 60);
  }

  yolkrise::testing::LocalHttpServer m_server;
  engine::World world;
  engine::WebRequestSystem* web = nullptr;
  int posts = 0;
};

// The full address is plain joining, without escaping, so "x&y=z" stays as written. A missing
// value becomes an empty one, a slash is added only where the address lacks it, and an empty item
// list still leaves the question mark.
TEST(HttpRequestData, FullAddressAndFormKeepTheItemsAsTheyAre) {
  const HttpRequestData data{"https://host/path", {{{"a", "1"}, {"b", std::nullopt}, {"c", "x&y=z"}}}};
  EXPECT_EQ(data.GetFullUrl(), "https://host/path/?a=1&b=&c=x&y=z");
  EXPECT_EQ(data.GetFormData(), (engine::WebRequest::Fields{{"a", "1"}, {"b", ""}, {"c", "x&y=z"}}));
  EXPECT_EQ((HttpRequestData{"https://host/", {}}).GetFullUrl(), "https://host/?");
}

TEST_F(BackendService, PostsItsItemsAsAFormAndSetQueryItemReplacesInPlace) {
  auto service = ServiceAt("echo");
  service->SetQueryItem("appName", "first");
  service->SetQueryItem("uid", "u1");
  service->SetQueryItem("appName", "a&b=c");  // replaced where it stands
  // Three calls with two different names leave two items, with appName still first.
  ASSERT_EQ(service->QueryItems.size(), 2u);
  EXPECT_EQ(service->QueryItems[0].Name, "appName");
  std::vector<Reply> replies;
  const int id = service->Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].id, id);
  EXPECT_FALSE(replies[0].error);
  // The value "a&b=c" comes back as one field, which shows it was escaped on the wire; unescaped,
  // the server would have split it into two parameters.
  EXPECT_EQ(replies[0].text, "appName=a&b=c;uid=u1;");
}

// With MultipleExecution off, Execute answers -1 while a request is in flight. The service has to
// be free again before its callback runs, or the retry made inside the callback would be refused
// too.
TEST_F(BackendService, ASingleExecutionServiceRefusesWhileBusyAndAcceptsFromItsCallback) {
  auto service = ServiceAt("echo");
  service->MultipleExecution = false;
  std::vector<Reply> replies;
  int again = 0;
  ASSERT_NE(service->Execute([&](Service& s, int, const std::string&, const std::string&,
                                 const std::optional<RequestError>&, const std::any&) {
              // An empty entry only counts the call; the retry adds the second one through Into.
              replies.push_back({});
              again = s.Execute(Into(replies));
            }),
            -1);
  EXPECT_TRUE(service->IsRunning());
  // The refused call must leave no trace: its callback would make a third reply, and its request a
  // third post.
  EXPECT_EQ(service->Execute(Into(replies)), -1);
  Deliver();
  EXPECT_GT(again, 0) << "the callback runs once the service is free again";
  // Carries the request that the callback started during the first Deliver.
  Deliver();
  EXPECT_EQ(replies.size(), 2u);
  EXPECT_EQ(posts, 2);
  EXPECT_FALSE(service->IsRunning());
}

TEST_F(BackendService, ErrorStatusesAndTransportFailuresReachTheCallback) {
  auto broken = ServiceAt("broken");
  std::vector<Reply> replies;
  broken->Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_TRUE(replies[0].error);
  // The HTTP status is reported, not the 9 inside the body.
  EXPECT_EQ(replies[0].error->Code, 500);
  EXPECT_FALSE(replies[0].error->isNetworkError);
  EXPECT_NE(replies[0].text.find("down"), std::string::npos) << "an error reply's body is readable";

  Service nowhere;
  // Nothing is expected to listen on port 1, so the connection itself fails. With no HTTP status
  // to report, Code stays 0 and isNetworkError marks the difference from the 500 above.
  nowhere.Config = {"127.0.0.1:1", "none", "http"};
  nowhere.Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 2u);
  ASSERT_TRUE(replies[1].error);
  EXPECT_TRUE(replies[1].error->isNetworkError);
  EXPECT_EQ(replies[1].error->Code, 0);
}

TEST_F(BackendService, AnAnswerToAServiceThatWentIsDropped) {
  std::vector<Reply> replies;
  ServiceAt("echo")->Execute(Into(replies));  // the service goes at the end of the line
  Deliver();
  // The post still reached the server, so the empty list below means the answer was dropped, not
  // that the request was never sent.
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(replies.empty());
}

using vantrel::networking::WebRequestRunner;

TEST_F(BackendService, AGetEscapesItsValuesSoThatAmpersandsAndEqualsStayInsideThem) {
  auto runner = std::make_shared<WebRequestRunner>(web, 3);
  const HttpRequestData data{"http://127.0.0.1:" + std::to_string(m_server.Port()) + "/query",
                             {{{"name", "a&b=c"}, {"empty", std::nullopt}, {"uni", "ovo ü"}}}};
  std::string body;
  // Get returns whether the request was accepted. The text is copied out because the test reads it
  // after the callback has returned.
  ASSERT_TRUE(runner->Get(data, [&](WebRequestRunner&, const vantrel::networking::HttpResponse& r,
                                    const std::optional<RequestError>&) { body = r.Text; }));
  Deliver();
  EXPECT_EQ(body, "empty=;name=a&b=c;uni=ovo ü;") << "three values, each whole";
  // Escaping works on UTF-8 bytes, so "ü" becomes the two escapes %C3%BC, and a space becomes %20,
  // not a plus.
  EXPECT_EQ(WebRequestRunner::EscapeUrl("a&b=c ü"), "a%26b%3Dc%20%C3%BC");
  // Decoding also reads a plus as a space, and leaves "%zz" as it stands because it is not a hex
  // pair.
  EXPECT_EQ(WebRequestRunner::UnEscapeUrl("a%26b%3Dc%20%C3%BC+x%zz"), "a&b=c ü x%zz");
}

TEST_F(BackendService, EveryAcceptedStartEndsInOneCallbackOrACancel) {
  const HttpRequestData echo{"http://127.0.0.1:" + std::to_string(m_server.Port()) + "/echo", {}};
  int calls = 0;
  auto count = [&](WebRequestRunner&, const vantrel::networking::HttpResponse&, const std::optional<RequestError>&) {
    ++calls;
  };
  auto runner = std::make_shared<WebRequestRunner>(web, 3);
  ASSERT_TRUE(runner->Post(echo, count));
  EXPECT_FALSE(runner->Post(echo, count)) << "busy: refused, and the caller knows";
  // Cancel frees the runner at once, without calling back; the same runner is used again further
  // down.
  runner->Cancel();
  EXPECT_FALSE(runner->IsRunning());
  Deliver();
  EXPECT_EQ(calls, 0) << "a cancelled request never answers";

  // No web requests in this world: the answer comes at once, as a network error.
  std::optional<RequestError> alone;
  // Without a web request system the callback runs inside Post, so the result is checked below
  // with no Deliver in between.
  auto orphan = std::make_shared<WebRequestRunner>(nullptr, 3);
  ASSERT_TRUE(orphan->Post(echo, [&](WebRequestRunner& r, const vantrel::networking::HttpResponse&,
                                     const std::optional<RequestError>& error) {
    EXPECT_TRUE(r.IsRunning()) << "running until its callback returns";
    alone = error;
  }));
  ASSERT_TRUE(alone);
  EXPECT_TRUE(alone->isNetworkError);
  EXPECT_EQ(alone->Code, 0);
  EXPECT_FALSE(orphan->IsRunning());

  // A request that cannot be built still answers, in a later frame.
  std::optional<RequestError> refused;
  ASSERT_TRUE(runner->Post(HttpRequestData{"http://backend.example/x", {}},
                           [&](WebRequestRunner&, const vantrel::networking::HttpResponse&,
                               const std::optional<RequestError>& error) { refused = error; }));
  // Post accepted the request and has not called back yet; unlike the runner without a system,
  // this one reports its failure only when the world steps.
  EXPECT_FALSE(refused);
  Deliver();
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->isNetworkError);
  EXPECT_NE(refused->Message.find("refused endpoint"), std::string::npos) << refused->Message;
}

}  // namespace
