// Signed requests against the stand-in backend, which checks every hash the way the real
// backend does; the server's error line; and the single-execution rule through every way a
// request can end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/log_utility.hpp"
#include "core/utility/md5_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/backend/server_error.hpp"
#include "services/online/backend/service.hpp"
#include "tests/support/stand_in_backend.hpp"

namespace {

using vantrel::ServerError;
using vantrel::Service;
using vantrel::networking::RequestError;
using yolkrise::testing::StandInBackend;
using Signing = StandInBackend::Signing;

std::string SigningMd5(const std::string& text) { return vantrel::runtime::Md5Utility::GenerateMd5Hash(text); }

struct SignedReply {
  std::string text;
  std::optional<RequestError> error;
};

class ServiceSigning : public ::testing::Test {
 protected:
  // Three paths for the three ways of signing. "keyless" also names the item, "udid", whose digest
  // goes into its hash. The routes and the keys are set before the server starts to answer.
  void SetUp() override {
    m_backend.Route("keyed", {Signing::Keyed, "", [](const StandInBackend::Form&) { return std::string("OK"); }});
    m_backend.Route("keyless", {Signing::Keyless, "udid", [](const StandInBackend::Form&) { return std::string("OK"); }});
    m_backend.Route("plain", {Signing::None, "", [](const StandInBackend::Form&) { return std::string("OK"); }});
    m_backend.SetKeys("pub", "priv");
    m_backend.Start();
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
  }
  // The service comes without keys and so signs keyless with "udid"; a test that wants both keys
  // adds AndroidHashCalculator itself.
  std::unique_ptr<Service> At(const std::string& path) {
    auto service = std::make_unique<Service>();
    service->Config = {m_backend.Host(), path, "http"};
    service->HashKey = "udid";
    return service;
  }
  // The callback holds a reference to the vector, which therefore has to live until the answer is
  // delivered.
  Service::Callback Into(std::vector<SignedReply>& replies) {
    return [&replies](Service&, int, const std::string&, const std::string& text, const std::optional<RequestError>& error,
                      const std::any&) { replies.push_back({text, error}); };
  }
  // The answer is taken in on the waiting step but reaches the service's callback only in the
  // frame after it.
  void Deliver() {
    m_web->WaitForTransfers();
    m_world.Step(1.0 / 60);
  }
  // Needs at least one request to have reached the backend, since back() on an empty list is
  // undefined.
  StandInBackend::Form LastForm() const { return m_backend.Requests().back().form; }

  StandInBackend m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
};

TEST(HashCalculatorOrder, NamesSortIgnoringCaseFirstAndLowerCaseFirstOnATie) {
  std::vector<vantrel::networking::QueryItem> items{{"b", "3"}, {"A", "2"}, {"a", "1"}};
  // A calculator built without keys signs keyless, so no "publicKey" item turns up among the names
  // below.
  const vantrel::HashCalculator keyless;
  const auto signedItems = keyless.GetHashedQueryItems("b", items);
  ASSERT_TRUE(signedItems);
  std::vector<std::string> names;
  for (const auto& item : *signedItems) names.push_back(item.Name);
  // Plain byte order would put "A" before "a"; here the names tie when case is ignored, and the
  // lower-case one goes first.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "A", "b", "hash"}));
  // Case decides only when the names are otherwise equal: "Aa" comes before "aB" because their
  // second letters already differ, and "uId" before "uid2" because it is the shorter one.
  for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
           {"appName", "Udid"}, {"a", "ab"}, {"uId", "uid2"}, {"Aa", "aB"}, {"hash", "publicKey"}}) {
    EXPECT_TRUE(vantrel::HashCalculator::NameOrder(a, b)) << a << " < " << b;
    // The reverse must be false as well; an order that said yes both ways could not be used with
    // std::sort.
    EXPECT_FALSE(vantrel::HashCalculator::NameOrder(b, a)) << b << " !< " << a;
    EXPECT_EQ(StandInBackend::NameBefore(a, b), true) << "the stand-in reads the order alike: " << a << " " << b;
  }
  EXPECT_EQ(items.size(), 3u) << "the service's own list is not changed";
}

// The items are set as b, a and go out as a, b. Their values "1" and "2", then "pub" and "priv",
// make the digested text "12pubpriv". The private key goes into the digest but is not a field of
// the form.
TEST_F(ServiceSigning, BothKeysPostTheSortedItemsThePublicKeyAndTheHashOfValuesAndPrivateKey) {
  auto service = At("keyed");
  service->AndroidHashCalculator = {"pub", "priv"};
  service->SetQueryItem("b", "2");
  service->SetQueryItem("a", "1");
  std::vector<SignedReply> replies;
  service->Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].text, "OK");
  EXPECT_EQ(LastForm(), (StandInBackend::Form{{"a", "1"}, {"b", "2"}, {"publicKey", "pub"}, {"hash", SigningMd5("12pubpriv")}}));
  EXPECT_TRUE(m_backend.Requests().back().hashAccepted);
}

TEST_F(ServiceSigning, TheKeysNeverReachALogLine) {
  const bool wasEnabled = vantrel::runtime::LogUtility::LogEnabled();
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  engine::LogCapture log;
  // Keys that occur in no other text: the usual "pub" would also be found inside the word
  // "publicKey" and spoil the count.
  m_backend.SetKeys("pk-7f3a", "sk-91bc");
  auto service = At("keyed");
  service->AndroidHashCalculator = {"pk-7f3a", "sk-91bc"};
  service->SetQueryItem("a", "1");
  std::vector<SignedReply> replies;
  service->Execute(Into(replies));
  Deliver();
  // Put back before the ASSERT below, which leaves the test when it fails and would otherwise
  // leave logging switched on.
  vantrel::runtime::LogUtility::SetLogEnabled(wasEnabled);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].text, "OK");
  // Debug builds log every request; release builds none.
  EXPECT_EQ(log.Contains("publicKey=***"), engine::kIsDebugBuild) << "the request is logged, its key is not";
  const vantrel::networking::HttpRequestData data{"https://host/p", {{{"a", "1"}, {"publicKey", "pk-7f3a"}}}};
  // Only the value of publicKey is masked; the ordinary item a=1 stays readable.
  EXPECT_EQ(data.GetLoggedUrl(), "https://host/p/?a=1&publicKey=***");
  EXPECT_EQ(log.Count("pk-7f3a"), 0);
  EXPECT_EQ(log.Count("sk-91bc"), 0);
}

// The order of the values differs from the order in which they were set: appName sorts before
// udid, so the text is the digest of "X" followed by "YX", and that is digested again.
TEST_F(ServiceSigning, KeylessSigningDigestsTheDigestOfTheNamedItemAndTheSortedValues) {
  auto service = At("keyless");
  service->SetQueryItem("udid", "X");
  service->SetQueryItem("appName", "Y");
  std::vector<SignedReply> replies;
  service->Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].text, "OK");
  EXPECT_EQ(LastForm(), (StandInBackend::Form{{"appName", "Y"}, {"udid", "X"}, {"hash", SigningMd5(SigningMd5("X") + "YX")}}));
}

TEST_F(ServiceSigning, AChangedValueOrAWrongKeyIsRefusedWithTheServersErrorLine) {
  // A tampered form: signed for one value, sent with another.
  auto service = At("keyed");
  service->AndroidHashCalculator = {"pub", "priv"};
  service->SetQueryItem("score", "10");
  // Signed by hand rather than through Execute, so that a value can be changed between signing and
  // sending.
  const auto signedItems = service->HashCalculator().GetHashedQueryItems("udid", service->QueryItems);
  ASSERT_TRUE(signedItems);
  engine::WebRequest::Fields form;
  // The hash made for a score of 10 is kept while the score itself is sent as 99999.
  for (const auto& item : *signedItems) form.emplace_back(item.Name, item.Name == "score" ? "99999" : *item.Value);
  std::optional<engine::WebResponse> tampered;
  // Goes straight to the web system, because the service would sign the changed value anew and the
  // hash would then be right.
  m_web->Send(engine::WebRequest::PostForm("http://" + m_backend.Host() + "/keyed", form),
              [&](const engine::WebResponse& r) { tampered = r; });
  Deliver();
  ASSERT_TRUE(tampered);
  const auto refusal = ServerError::Create(tampered->body);
  ASSERT_TRUE(refusal) << tampered->body;
  EXPECT_EQ(refusal->Code, 401);
  EXPECT_EQ(refusal->Message, "bad hash");

  // The public key is the right one, so the refusal comes from the private key alone, which the
  // server knows as "priv".
  service->AndroidHashCalculator = {"pub", "not-the-private-key"};
  std::vector<SignedReply> replies;
  service->Execute(Into(replies));
  Deliver();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_FALSE(replies[0].error) << "a refusal is a reply, read by the caller";
  const auto error = ServerError::Create(replies[0].text);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Code, 401);
  EXPECT_EQ(error->Message, "bad hash");
}

TEST_F(ServiceSigning, WithoutAHashKeyTheItemsGoInTheirOrderUnsigned) {
  auto service = At("plain");
  // An empty HashKey switches signing off even though both keys are set: the form has neither a
  // publicKey nor a hash, and the items are not sorted.
  service->HashKey.clear();
  service->AndroidHashCalculator = {"pub", "priv"};
  service->SetQueryItem("b", "2");
  service->SetQueryItem("a", "1");
  std::vector<SignedReply> replies;
  service->Execute(Into(replies));
  Deliver();
  EXPECT_EQ(LastForm(), (StandInBackend::Form{{"b", "2"}, {"a", "1"}}));
}

// Without "udid" there is nothing to build the keyless hash from, so Execute returns -1, sends
// nothing and does not call back. The service must not be marked as running on that path, or a
// single-execution service would refuse every later call.
TEST_F(ServiceSigning, KeylessSigningWithoutItsItemIsRefusedUpFrontAndLeavesTheServiceFree) {
  auto service = At("keyless");
  service->MultipleExecution = false;
  service->SetQueryItem("appName", "Y");
  engine::LogCapture log;
  std::vector<SignedReply> replies;
  EXPECT_EQ(service->Execute(Into(replies)), -1);
  EXPECT_FALSE(service->IsRunning()) << "not busy for good";
  EXPECT_TRUE(log.Contains("keyless signing needs the item \"udid\""));
  Deliver();
  EXPECT_TRUE(replies.empty());
  EXPECT_EQ(m_backend.Requests().size(), 0u);
  service->SetQueryItem("udid", "X");
  // The same service works once the item is there, and a request that was accepted has an id above
  // 0.
  EXPECT_GT(service->Execute(Into(replies)), 0);
  Deliver();
  EXPECT_EQ(replies.size(), 1u);
}

// With MultipleExecution off, a second Execute returns -1 until the first has been answered. Each
// row ends the first request in another way, checks what the callback is told, and then sends
// another request through the same service.
TEST_F(ServiceSigning, EveryWayARequestEndsFreesASingleExecutionServiceForTheNext) {
  struct Case {
    const char* name;
    StandInBackend::Scripted scripted;
    std::string root;  // another host: a request that cannot be built
    std::int64_t code;
    bool network;
    std::string text;
  };
  // Code 0 with the network flag means that no HTTP answer came. The 500 did come from the server,
  // so it keeps its code and its body and is not a network error.
  const std::vector<Case> cases{
      {"dropped connection", {200, "", false, true}, "", 0, true, ""},
      {"build exception", {}, "backend.example", 0, true, ""},
      {"500 with a body", {500, "Error::500::down"}, "", 500, false, "Error::500::down"},
      {"timeout", {200, "", true, false}, "", 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto service = At("keyless");
    service->MultipleExecution = false;
    // Kept short because the timeout row waits it out in full.
    service->Timeout = 1;
    service->SetQueryItem("udid", "X");
    if (!c.root.empty()) service->Config.RootUrl = c.root;  // plain http to a remote host is refused
    // A request to the other host does not reach the backend, so a script set for it would be left
    // over and used up by the follow-up request.
    if (c.root.empty()) m_backend.Script("keyless", c.scripted);
    std::vector<SignedReply> replies;
    const std::size_t sentBefore = m_backend.Requests().size();
    // Even the request that cannot be built gets an id and reports its failure through the
    // callback, just like the others.
    ASSERT_GT(service->Execute(Into(replies)), 0);
    EXPECT_EQ(service->Execute(Into(replies)), -1) << "busy";
    Deliver();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_TRUE(replies[0].error);
    EXPECT_EQ(replies[0].error->Code, c.code);
    EXPECT_EQ(replies[0].error->isNetworkError, c.network);
    EXPECT_EQ(replies[0].text, c.text) << "an error reply's body stays readable";
    EXPECT_FALSE(service->IsRunning());
    // Lets go of the answer held back in the timeout row before the next request is sent.
    m_backend.Release();
    service->Config.RootUrl = m_backend.Host();
    ASSERT_GT(service->Execute(Into(replies)), 0) << "the next one goes out";
    Deliver();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].text, "OK");
    // The backend is shared by all rows, so the count is relative: two requests per row, or one
    // where the first never left.
    EXPECT_EQ(m_backend.Requests().size(), sentBefore + (c.root.empty() ? 2 : 1));
  }
}

// Ids have to differ between services too, not only within one, so that a reply can be matched by
// its id alone. The first service sends twice without waiting, which is allowed while
// MultipleExecution is left as it is.
TEST_F(ServiceSigning, RequestIdsAreDistinctAcrossServices) {
  auto first = At("keyless");
  auto second = At("keyless");
  first->SetQueryItem("udid", "X");
  second->SetQueryItem("udid", "X");
  std::vector<SignedReply> replies;
  const int a = first->Execute(Into(replies));
  const int b = second->Execute(Into(replies));
  const int c = first->Execute(Into(replies));
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
  Deliver();
  EXPECT_EQ(replies.size(), 3u);
}

TEST(ServerErrorLine, TheFirstPieceAloneCountsAndItsCodeMustBeAWholeNumber) {
  struct Case {
    const char* reply;
    std::optional<std::pair<int, std::string>> expected;
  };
  // The reply is split at ";;;" and its first piece at "::", with empty parts skipped, so
  // ";;;Error::3::late" and "Error::::5::m" are both read. The message ends at the next "::",
  // which cuts "Too many::requests" to "Too many". 99999999999 is beyond a 32-bit int and "12abc"
  // is not a number throughout, so neither is an error line.
  const std::vector<Case> cases{
      {"Error::42::Bad request", std::pair{42, std::string("Bad request")}},
      {"Error::7::Too many::requests", std::pair{7, std::string("Too many")}},
      {";;;Error::3::late", std::pair{3, std::string("late")}},
      {"Error::-2::neg", std::pair{-2, std::string("neg")}},
      {"Error::x::y", std::nullopt},
      {"Error::5", std::nullopt},
      {"Error::::5::m", std::pair{5, std::string("m")}},
      {"OK;;;Error::1::second", std::nullopt},
      {"error::1::lower", std::nullopt},
      {"Error::99999999999::big", std::nullopt},
      {"Error::12abc::m", std::nullopt},
      {"", std::nullopt},
      {";;;", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto error = ServerError::Create(c.reply);
    // An ASSERT, so that past the next line both the error and the expected pair are known to be
    // there.
    ASSERT_EQ(error.has_value(), c.expected.has_value()) << c.reply;
    if (!error) continue;
    EXPECT_EQ(error->Code, c.expected->first) << c.reply;
    EXPECT_EQ(error->Message, c.expected->second) << c.reply;
  }
}

}  // namespace
