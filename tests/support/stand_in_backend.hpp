#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/local_http_server.hpp"

namespace yolkrise::testing {

// A stand-in for the maker's backend on 127.0.0.1, answering the endpoints' forms as
// docs/BACKEND.md gives them. Every POST is checked for its "hash" the way the real backend
// checks it (keyed: MD5 of the values sorted by name, then the private key; keyless: MD5 of
// the MD5 of the hash item's value followed by the sorted values); a wrong or missing hash
// is answered "Error::401::bad hash". Tests script the next replies of a route (an
// "Error::" line, a 500 with a body, a reply held until released, a dropped connection),
// set the server's clock, and read back every request received.
//
// Later endpoints join through `Route`: a path and a function from the checked form to the
// reply text.
class StandInBackend {
 public:
  // The paths of the endpoints, as the deployment settings written by `WriteSettings` name them.
  static constexpr const char* kServerTimePath = "vantrelServerTime/getTime.php";
  static constexpr const char* kCreditsPath = "redeemCredits/getClaimableCredits.php";
  static constexpr const char* kFlightsPath = "vantrelFlights/getData.php";
  static constexpr const char* kAppUpdateFlightsPath = "vantrelFlights/getAppUpdateData.php";
  static constexpr const char* kLocationPath = "vantrelLocation/getLocation.php";
  // The promotions' flights, answered like the flights with lines and a hash of their own.
  static constexpr const char* kCrossPromoPath = "vantrelCrossPromo/getData.php";
  // The queued log uploads: each answers "ok" and records the form.
  static constexpr const char* kErrorLogPath = "vantrelLogs/submitError.php";
  static constexpr const char* kCrashLogPath = "vantrelLogs/submitCrash.php";
  static constexpr const char* kAnalyticsLogPath = "vantrelLogs/logEvent.php";
  // The device-token registration: a JSON record whose "hash" is the MD5 of its texts by
  // member name, the compact JSON of "userProperties", then the registration key below.
  static constexpr const char* kDeviceTokenPath = "api/deviceToken/registerOrUpdateDeviceToken";
  static constexpr const char* kRegistrationKey = "5f1c9a0e3b7d42c8a6e1f0b9d3c7e2a4";

  using Form = std::vector<std::pair<std::string, std::string>>;
  struct Received {
    std::string path;
    Form form;  // in the posted order
    bool hashAccepted = false;
    std::string body;         // as posted, for the JSON records
    std::string contentType;
    bool faulted = false;  // answered by the fault of `FailEveryRequest`
  };
  // One scripted reply, used once, in the order scripted.
  struct Scripted {
    int status = 200;
    std::string body;
    // Answered only once `Release` is called; a held entry with no body of its own then
    // gives the route's usual reply.
    bool hold = false;
    bool drop = false;  // the connection closes in the middle of the reply
  };
  // Either: keyed when the form carries "publicKey", else keyless.
  // JsonRecord: the body is a JSON record signed as the device-token registration is.
  enum class Signing { Keyed, Keyless, Either, None, JsonRecord };
  struct RouteRule {
    Signing signing = Signing::Either;
    std::string hashKey;  // the item keyless signing digests
    std::function<std::string(const Form&)> reply;
  };

  StandInBackend();
  ~StandInBackend();
  StandInBackend(const StandInBackend&) = delete;
  StandInBackend& operator=(const StandInBackend&) = delete;

  // Routes must be added before `Start`. Paths are given without the leading "/".
  void Route(std::string path, RouteRule rule);
  void Start();

  void SetKeys(std::string publicKey, std::string privateKey);
  void SetTime(std::int64_t unixSeconds);
  void SetCreditsReply(std::string reply);
  // The flights' reply lines (both flights endpoints answer them) and their hash: a request
  // whose "lastUpdateHash" is the hash set here is answered with the hash line alone, as the
  // backend says "unchanged".
  void SetFlightsReply(std::string lines, std::string hash);
  // The promotions' flights reply lines and hash, as `SetFlightsReply`.
  void SetCrossPromoReply(std::string lines, std::string hash);
  // A file served by GET at "/promo/<name>" with that status (promotion videos and pictures).
  void SetAsset(const std::string& name, int status, std::string body);
  std::string AssetUrl(const std::string& name) const;  // "http://127.0.0.1:<port>/promo/<name>"
  // Percent-encodes what a flights field cannot carry (":", "/", "?", "=", "&", ";", "%"), as
  // the backend writes links into its records.
  static std::string EncodeForRecord(const std::string& text);
  std::size_t AssetRequestCount(const std::string& name) const;
  // The location endpoint's JSON reply.
  void SetLocationReply(std::string reply);
  // The next request of the route is answered so (queued, one reply a request); a promotion
  // file's route is `kAssetsRoute` + its name.
  void Script(const std::string& path, Scripted reply);
  // Every later request of every route, scripted ones first, is answered with this fault
  // (a backend that is broken for a while) until it is called with nothing. The promotion
  // files served at "/promo/" meet it too. The routes named in `spared` (`kAssetsRoute` for
  // the promotion files) answer as usual.
  static constexpr const char* kAssetsRoute = "promo/";
  void FailEveryRequest(std::optional<Scripted> fault, std::set<std::string> spared = {});
  std::set<std::string> RoutePaths() const;  // every route added, for sparing them all
  // Lets every reply held now go (replies held later wait for the next release).
  void Release();

  std::vector<Received> Requests() const;
  // Blocks until `count` requests of the route have arrived (a request on its way from a game
  // that is gone still arrives), at most `limit`; whether they did.
  bool WaitForRequests(const std::string& path, std::size_t count, std::chrono::seconds limit = std::chrono::seconds(20)) const;
  // Drops the requests received so far (a long run that counts its own memory keeps none).
  void ForgetRequests();
  std::size_t RequestCount(const std::string& path) const;
  std::string Host() const;  // "127.0.0.1:<port>"
  int Port() const { return m_server.Port(); }

  // Writes "backend.json" into the data folder naming this server for the server-time,
  // credits, flights, app-update flights, promotions, location, log-upload, device-token and
  // leaderboard endpoints, with the keys set here.
  void WriteSettings(const std::filesystem::path& dataFolder) const;

  // The stand-in's own reading of the signing rules, independent of the game's.
  static bool NameBefore(const std::string& a, const std::string& b);
  // The registration's hash as the stand-in reads the rule; none for a body that is no record.
  static std::optional<std::string> ExpectedRecordHash(const std::string& body, const std::string& key);
  static std::string ExpectedHash(const Form& itemsWithoutHash, Signing signing, const std::string& hashKey,
                                  const std::string& privateKey);

 private:
  void Serve(const std::string& path, const httplib::Request& request, httplib::Response& response);
  // Answers with a scripted reply, once it is released when held; false when the route's own
  // reply is to follow (a held entry with no body of its own). `releasesSeen`: the releases
  // made when the request was counted.
  bool AnswerScripted(const Scripted& scripted, std::uint64_t releasesSeen, httplib::Response& response);

  mutable std::mutex m_mutex;
  std::condition_variable m_released;
  mutable std::condition_variable m_arrived;
  std::uint64_t m_releases = 0;  // a held reply goes at the first release after it came
  bool m_closing = false;        // the stand-in is going: nothing is held any more
  std::string m_publicKey = "stand-in-public";
  std::string m_privateKey = "stand-in-private";
  std::int64_t m_time = 1767225600;  // 2026-01-01 00:00:00 UTC
  std::string m_creditsReply = R"({"result":[]})";
  std::string m_flightsLines;
  std::string m_flightsHash;
  std::string m_crossPromoLines;
  std::string m_crossPromoHash;
  std::map<std::string, std::pair<int, std::string>> m_assets;
  std::map<std::string, std::size_t> m_assetRequests;
  std::string m_locationReply = R"({"status":"ok","result":{"countryCode":"US","refreshDate":"2026-01-01T00:00:00Z"}})";
  std::map<std::string, RouteRule> m_routes;
  std::map<std::string, std::deque<Scripted>> m_scripts;
  std::optional<Scripted> m_fault;
  std::set<std::string> m_spared;
  std::vector<Received> m_received;
  // Last, so it is stopped first: its handler threads read and write everything above until
  // the server has stopped, and a game may still have a request on its way when a test ends.
  LocalHttpServer m_server;
};

}  // namespace yolkrise::testing
