/*
 * Drives the web request system against an HTTP server run by the test itself, and checks what
 * reaches the caller. The fixture builds the server's routes and a world for each test.
 * SendAndDeliver then takes one request through a fixed order: send, wait for the transfer, step
 * the world once, hand back the response. Tests about cancelling or a vanished world call the
 * system directly, because they need to act between those stages. The /slow route is held by a
 * flag shared between the test and the server's handler thread.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::WebRequest;
using engine::WebResponse;
using yolkrise::testing::LocalHttpServer;

// Sends one request and steps frames the way the game does: the completion comes in a
// frame after the transfer has finished, on the main thread.
std::optional<WebResponse> SendAndDeliver(engine::World& world, WebRequest request) {
  auto& web = *world.GetSystem<engine::WebRequestSystem>();
  std::optional<WebResponse> received;
  const auto mainThread = std::this_thread::get_id();
  // The callback holds references to this function's locals, so it has to run before the return;
  // the Step below delivers it, and the PendingCount check shows nothing is left over.
  web.Send(std::move(request), [&](const WebResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    received = response;
  });
  EXPECT_FALSE(received) << "completions never run inside Send";
  // Waiting ends the transfer but must not deliver it. Checking before and after this call
  // separates "not finished yet" from "finished, but held for a frame".
  web.WaitForTransfers();
  EXPECT_FALSE(received) << "nor before the next frame";
  world.Step(1.0 / 60);
  EXPECT_EQ(web.PendingCount(), 0u);
  // Stays empty if the completion never ran, so callers assert on it before they dereference it.
  return received;
}

class WebRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    m_server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello there", "text/plain");
    });
    m_server.Routes().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // The server has decoded the fields by now, so the echo equals the input only if the client
      // escaped them properly.
      res.set_content(req.get_param_value("name") + "|" + req.get_param_value("note"), "text/plain");
    });
    m_server.Routes().Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    m_server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>not here</html>", "text/html");
    });
    m_server.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(m_mutex);
      // The predicate makes this return at once if Release came first, and keeps a spurious
      // wake-up from answering early.
      m_changed.wait(lock, [this] { return m_released; });
      res.set_content("late", "text/plain");
    });
    m_server.Start();
    m_world.emplace().AddSystem<engine::WebRequestSystem>();
  }
  // Frees a handler still waiting in /slow, which would otherwise never return while the server is
  // being taken down.
  void TearDown() override { Release(); }

  void Release() {
    {
      // Changing the flag under the lock keeps the wake-up from falling between the handler's
      // check of the flag and its sleep.
      std::lock_guard lock(m_mutex);
      m_released = true;
    }
    m_changed.notify_all();
  }

  // Members are destroyed in reverse order: the world first, then the server, and last the mutex,
  // condition variable and flag that the server's handler uses.
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_released = false;
  LocalHttpServer m_server;
  // Optional so that a test can destroy the world midway and build another while the server keeps
  // running.
  std::optional<engine::World> m_world;
};

TEST_F(WebRequests, GetDeliversTheBodyAndStatusOnTheMainThreadNextFrame) {
  std::optional<WebResponse> response = SendAndDeliver(*m_world, WebRequest::Get(m_server.Url("/hello")));
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->IsSuccess());
  EXPECT_EQ(response->statusCode, 200);
  EXPECT_EQ(response->body, "hello there");
}

// The values contain a space, '&', '=' and '+', each of which has a meaning in form encoding. Sent
// unescaped, "Yolk & Co" would be split at the '&' and the '+' would be read as a space.
TEST_F(WebRequests, FormPostSendsEncodedFields) {
  std::optional<WebResponse> response = SendAndDeliver(
      *m_world, WebRequest::PostForm(m_server.Url("/form"), {{"name", "Yolk & Co"}, {"note", "a=b c+d"}}));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "Yolk & Co|a=b c+d");
}

TEST_F(WebRequests, FailuresAreToldApartFromHttpErrors) {
  struct Case {
    std::string url;
    bool networkError;
    long status;
  };
  int closedPort = 0;
  {
    // Starting a server and letting it go out of scope yields a port number that was just in use
    // but has no listener now.
    LocalHttpServer gone;
    gone.Start();
    closedPort = gone.Port();
  }
  // A 404 is an answer, so it carries its status and is no network error. The other two never get
  // an HTTP answer and report status 0.
  const std::vector<Case> cases{
      {m_server.Url("/missing"), false, 404},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", true, 0},
      {"file:///etc/hostname", true, 0},
  };
  for (const Case& c : cases) {
    std::optional<WebResponse> response = SendAndDeliver(*m_world, WebRequest::Get(c.url));
    ASSERT_TRUE(response) << c.url;
    EXPECT_EQ(response->IsNetworkError(), c.networkError) << c.url << ": " << response->error;
    EXPECT_EQ(response->statusCode, c.status) << c.url;
    EXPECT_FALSE(response->IsSuccess()) << c.url;
  }
}

TEST_F(WebRequests, ARequestThatOutlivesItsTimeoutFails) {
  // Nothing releases /slow before TearDown, so only the 0.2 timeout can end this transfer and let
  // WaitForTransfers return.
  std::optional<WebResponse> response = SendAndDeliver(*m_world, WebRequest::Get(m_server.Url("/slow"), 0.2));
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->timedOut);
  EXPECT_TRUE(response->IsNetworkError());
  EXPECT_TRUE(response->body.empty());
}

TEST_F(WebRequests, CompletionsOfAGoneWorldAreDropped) {
  bool called = false;
  m_world->GetSystem<engine::WebRequestSystem>()->Send(WebRequest::Get(m_server.Url("/slow"), 5.0),
                                                       [&](const WebResponse&) { called = true; });
  // The world has to go before Release. The other way round, the transfer could finish while its
  // system still existed, and the test would no longer cover a late completion.
  m_world.reset();
  Release();  // the transfer finishes after its system is gone
  // A new system in a new world must not pick up the old request's completion, even after waiting
  // and stepping a frame.
  m_world.emplace().AddSystem<engine::WebRequestSystem>().WaitForTransfers();
  m_world->Step(1.0 / 60);
  EXPECT_FALSE(called);
}

// The server answers HEAD through its Get routes, so /hello and /missing serve here too; the
// status arrives while the body stays empty.
TEST_F(WebRequests, HeadAsksForTheStatusWithoutABody) {
  std::optional<WebResponse> found = SendAndDeliver(*m_world, WebRequest::Head(m_server.Url("/hello")));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->statusCode, 200);
  EXPECT_TRUE(found->body.empty());
  std::optional<WebResponse> missing = SendAndDeliver(*m_world, WebRequest::Head(m_server.Url("/missing")));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->statusCode, 404);
  EXPECT_FALSE(missing->IsNetworkError());
}

TEST_F(WebRequests, ARawBodyGoesWithItsContentType) {
  // The zero byte is appended as a counted string, since a literal would be cut off there. "tail"
  // comes back only if the body is sent by its length, and '&' and '=' only if it is not
  // form-encoded.
  const std::string body = std::string("{\"token\":\"a&b=c\"}") + std::string(1, '\0') + "tail";
  std::optional<WebResponse> response =
      SendAndDeliver(*m_world, WebRequest::PostBody(m_server.Url("/raw"), body, "application/json"));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "application/json|" + body);
}

TEST_F(WebRequests, PlainHttpGoesOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"https://backend.example/api", true},   {"HTTPS://backend.example", true},
      {"http://127.0.0.1:8080/x", true},       {"http://localhost/x", true},
      {"http://[::1]:99/x", true},             {"http://backend.example/api", false},
      {"http://127.0.0.1.example/x", false},   {"http://localhost@backend.example/x", false},
      {"https://user@backend.example/x", false}, {"ftp://127.0.0.1/x", false},
      {"https:///nohost", false},              {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsAllowedWebUrl(c.url), c.allowed) << c.url;
  // A refused address still completes through the usual frame delivery, as a network error with
  // status 0, so callers need no separate path for it.
  std::optional<WebResponse> refused = SendAndDeliver(*m_world, WebRequest::Get("http://backend.example/api"));
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->IsNetworkError());
  EXPECT_EQ(refused->statusCode, 0);
}

TEST_F(WebRequests, ACancelledRequestIsNeverCompletedAndOthersAre) {
  auto& web = *m_world->GetSystem<engine::WebRequestSystem>();
  int cancelled = 0;
  int kept = 0;
  const auto first = web.Send(WebRequest::Get(m_server.Url("/hello")), [&](const WebResponse&) { ++cancelled; });
  web.Send(WebRequest::Get(m_server.Url("/hello")), [&](const WebResponse&) { ++kept; });
  // Complete queues a ready-made response without a transfer and returns a handle of the same kind
  // as Send's, which Cancel accepts too.
  const auto made = web.Complete(WebResponse{0, "", "could not be made", false}, [&](const WebResponse& r) {
    EXPECT_EQ(r.error, "could not be made");
    ++kept;
  });
  EXPECT_NE(first, made);
  EXPECT_TRUE(web.Cancel(first));
  EXPECT_FALSE(web.Cancel(first)) << "only once";
  EXPECT_EQ(kept, 0) << "a made-up answer still comes in a later frame";
  web.WaitForTransfers();
  m_world->Step(1.0 / 60);
  EXPECT_EQ(cancelled, 0);
  // One from the second Send and one from Complete; cancelling the first request left both alone.
  EXPECT_EQ(kept, 2);
  EXPECT_FALSE(web.Cancel(made)) << "delivered";
}

TEST_F(WebRequests, ADownloadTakesTheFilesNameOnlyAfterASuccess) {
  yolkrise::testing::TempDir folder;
  struct DownloadCase {
    std::string path;
    bool ok;
    std::string contents;  // of the destination afterwards; the old one stays on a failure
  };
  // A path starting with "http" is used as it stands, others are put on the test server. The last
  // case expects no answer at all, the middle one an error page that must not replace the old
  // file.
  const std::vector<DownloadCase> cases = {
      {"/hello", true, "hello there"},
      {"/missing", false, "old picture"},
      {"http://127.0.0.1:1/refused", false, "old picture"},
  };
  for (const auto& c : cases) {
    const auto destination = folder.Path() / "cache" / "promo.jpg";
    // Each round writes the old contents anew, because the successful first case replaces them.
    std::filesystem::create_directories(destination.parent_path());
    { std::ofstream(destination, std::ios::binary) << "old picture"; }
    std::optional<WebResponse> response =
        SendAndDeliver(*m_world, WebRequest::Download(c.path.starts_with("http") ? c.path : m_server.Url(c.path), destination.string()));
    ASSERT_TRUE(response) << c.path;
    EXPECT_EQ(response->IsSuccess(), c.ok) << c.path;
    EXPECT_TRUE(response->body.empty()) << c.path << ": the body went to the file, not to memory";
    std::ifstream in(destination, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.contents) << c.path;
    // The partial file beside the destination must be gone after a failure as well as after a
    // success.
    EXPECT_FALSE(std::filesystem::exists(destination.string() + ".part")) << c.path;
  }
}

}  // namespace
