/*
 * Plays the game's web services on a local HTTP server and records what each POST carried. A test
 * sets replies and faults, and Start then hooks the routes to Serve. For each request Serve
 * decodes the body, takes a scripted reply or the standing fault, works out the expected hash,
 * records the request, wakes any waiting test and only then answers. The test and the server's
 * threads share state under `m_mutex`; the route replies and AnswerScripted lock it themselves, so
 * they must be called with it unlocked.
 */
#include "tests/support/stand_in_backend.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/utility/md5_utility.hpp"
#include "tests/support/stand_in_leaderboard.hpp"

namespace yolkrise::testing {

namespace {

// The digest itself is the runtime's; what the stand-in checks on its own is what is digested.
std::string Md5Hex(const std::string& text) { return vantrel::runtime::Md5Utility::GenerateMd5Hash(text); }

}  // namespace

StandInBackend::StandInBackend() {
  // The replies read their members when a request arrives, so a value set after Start is still
  // used.
  Route(kServerTimePath, {Signing::Either, "udid", [this](const Form&) {
                            std::lock_guard lock(m_mutex);
                            return nlohmann::json{{"status", "ok"}, {"result", {{"timestamp", m_time}}}}.dump();
                          }});
  Route(kCreditsPath, {Signing::Either, "uid", [this](const Form&) {
                         std::lock_guard lock(m_mutex);
                         return m_creditsReply;
                       }});
  // Makes the reply of a service that sends its lines only when they changed. With a current hash
  // of h1, a client that posts lastUpdateHash=h1 gets just the hash line, while any other gets the
  // hash line followed by the lines. An empty current hash never matches, so the lines are then
  // always sent. The strings are passed by pointer so that later changes to them show.
  const auto flightsOf = [this](const std::string* lines, const std::string* hash) {
    return [this, lines, hash](const Form& form) {
      std::lock_guard lock(m_mutex);
      const auto sent = std::find_if(form.begin(), form.end(), [](const auto& item) { return item.first == "lastUpdateHash"; });
      const std::string hashLine = "lastUpdateHash=" + *hash + ";;;\n";
      if (sent != form.end() && !hash->empty() && sent->second == *hash) return hashLine;
      return hashLine + *lines;
    };
  };
  const auto flights = flightsOf(&m_flightsLines, &m_flightsHash);
  Route(kFlightsPath, {Signing::Either, "udid", flights});
  Route(kAppUpdateFlightsPath, {Signing::Either, "udid", flights});
  Route(kCrossPromoPath, {Signing::Either, "udid", flightsOf(&m_crossPromoLines, &m_crossPromoHash)});
  Route(kLocationPath, {Signing::Either, "appName", [this](const Form&) {
                          std::lock_guard lock(m_mutex);
                          return m_locationReply;
                        }});
  const auto logged = [](const Form&) { return std::string("ok"); };
  Route(kErrorLogPath, {Signing::Either, "appName", logged});
  Route(kCrashLogPath, {Signing::Either, "appName", logged});
  Route(kAnalyticsLogPath, {Signing::Either, "uid", logged});
  // The one route here signed as a JSON record; it needs no hash key, because Serve uses the
  // registration key for it.
  Route(kDeviceTokenPath, {Signing::JsonRecord, "", [](const Form&) { return std::string(R"({"status":"ok"})"); }});
}

StandInBackend::~StandInBackend() {
  // A held reply that comes after this would wait for a release that never comes, and the
  // server's stop would wait for it: from here on nothing is held.
  {
    std::lock_guard lock(m_mutex);
    m_closing = true;
  }
  Release();
}

// Replaces any rule the path already had. Start creates handlers just for the paths known by then,
// so a new path has to be added before it.
void StandInBackend::Route(std::string path, RouteRule rule) {
  m_routes[path] = std::move(rule);
}

void StandInBackend::Start() {
  for (const auto& [path, rule] : m_routes) {
    const std::string at = path;
    // Rule paths are stored without the leading slash, which is added here for the server.
    m_server.Routes().Post("/" + at, [this, at](const httplib::Request& req, httplib::Response& res) { Serve(at, req, res); });
  }
  m_server.Routes().Get(R"(/promo/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    std::optional<Scripted> fault;
    std::uint64_t releasesSeen = 0;
    {
      std::lock_guard lock(m_mutex);
      // Requests for unknown files are counted as well.
      ++m_assetRequests[name];
      // Read under the same lock as the count above, so a Release made after the test saw the
      // count is newer than this number.
      releasesSeen = m_releases;
      // Scripts for one file are queued under the assets route plus its name, but sparing works on
      // the assets route as a whole.
      if (auto& queue = m_scripts[kAssetsRoute + name]; !queue.empty()) {
        fault = queue.front();
        queue.pop_front();
      } else if (m_fault && !m_spared.count(kAssetsRoute)) {
        fault = m_fault;
      }
    }
    // Called between the two locked sections, because a held reply waits on the same mutex.
    if (fault && AnswerScripted(*fault, releasesSeen, response)) return;
    std::lock_guard lock(m_mutex);
    const auto asset = m_assets.find(name);
    if (asset == m_assets.end()) {
      response.status = 404;
      response.set_content("<html>no such promotion file</html>", "text/html");
      return;
    }
    response.status = asset->second.first;
    response.set_content(asset->second.second, "application/octet-stream");
  });
  m_server.Start();
}

void StandInBackend::SetCrossPromoReply(std::string lines, std::string hash) {
  std::lock_guard lock(m_mutex);
  m_crossPromoLines = std::move(lines);
  m_crossPromoHash = std::move(hash);
}

void StandInBackend::SetAsset(const std::string& name, int status, std::string body) {
  std::lock_guard lock(m_mutex);
  m_assets[name] = {status, std::move(body)};
}

std::string StandInBackend::AssetUrl(const std::string& name) const { return m_server.Url("/promo/" + name); }

// Percent-encodes just the listed characters and leaves all others as they are: a/b becomes a%2Fb.
// The percent sign is one of them, so text that is already encoded is encoded again and %2F
// becomes %252F.
std::string StandInBackend::EncodeForRecord(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (std::string_view(":/?=&;%").find(c) == std::string_view::npos) {
      encoded += c;
      continue;
    }
    encoded += '%';
    // The cast keeps the shifted value from being negative where char is signed.
    encoded += kDigits[(static_cast<unsigned char>(c) >> 4) & 15];
    encoded += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return encoded;
}

std::size_t StandInBackend::AssetRequestCount(const std::string& name) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_assetRequests.find(name);
  return it == m_assetRequests.end() ? 0 : it->second;
}

void StandInBackend::SetKeys(std::string publicKey, std::string privateKey) {
  std::lock_guard lock(m_mutex);
  m_publicKey = std::move(publicKey);
  m_privateKey = std::move(privateKey);
}

void StandInBackend::SetTime(std::int64_t unixSeconds) {
  std::lock_guard lock(m_mutex);
  m_time = unixSeconds;
}

void StandInBackend::SetCreditsReply(std::string reply) {
  std::lock_guard lock(m_mutex);
  m_creditsReply = std::move(reply);
}

void StandInBackend::SetFlightsReply(std::string lines, std::string hash) {
  std::lock_guard lock(m_mutex);
  m_flightsLines = std::move(lines);
  m_flightsHash = std::move(hash);
}

void StandInBackend::SetLocationReply(std::string reply) {
  std::lock_guard lock(m_mutex);
  m_locationReply = std::move(reply);
}

// Replies queue up per path and each answers one request, in the order they were added.
void StandInBackend::Script(const std::string& path, Scripted reply) {
  std::lock_guard lock(m_mutex);
  m_scripts[path].push_back(std::move(reply));
}

// The fault stays until it is replaced, or ended by passing nothing. A reply queued with Script
// goes first, and spared paths answer normally.
void StandInBackend::FailEveryRequest(std::optional<Scripted> fault, std::set<std::string> spared) {
  std::lock_guard lock(m_mutex);
  m_fault = std::move(fault);
  m_spared = std::move(spared);
}

std::set<std::string> StandInBackend::RoutePaths() const {
  std::lock_guard lock(m_mutex);
  std::set<std::string> paths;
  for (const auto& [path, rule] : m_routes) paths.insert(path);
  return paths;
}

// Frees the replies held at this moment; a request recorded later waits for the next call.
void StandInBackend::Release() {
  {
    std::lock_guard lock(m_mutex);
    ++m_releases;
  }
  m_released.notify_all();
}

std::vector<StandInBackend::Received> StandInBackend::Requests() const {
  std::lock_guard lock(m_mutex);
  return m_received;
}

// Counts all requests recorded for the path since the last ForgetRequests, not just new ones:
// after two requests, waiting for a third takes a count of 3. Returns false when the limit passes
// first. The requests may still be unanswered, as they are recorded before the reply.
bool StandInBackend::WaitForRequests(const std::string& path, std::size_t count, std::chrono::seconds limit) const {
  std::unique_lock lock(m_mutex);
  return m_arrived.wait_for(lock, limit, [&] {
    return static_cast<std::size_t>(std::count_if(m_received.begin(), m_received.end(),
                                                  [&](const Received& r) { return r.path == path; })) >= count;
  });
}

// Asset counts are kept apart and stay as they are.
void StandInBackend::ForgetRequests() {
  std::lock_guard lock(m_mutex);
  m_received.clear();
  m_received.shrink_to_fit();
}

std::size_t StandInBackend::RequestCount(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  return static_cast<std::size_t>(
      std::count_if(m_received.begin(), m_received.end(), [&](const Received& r) { return r.path == path; }));
}

std::string StandInBackend::Host() const { return "127.0.0.1:" + std::to_string(m_server.Port()); }

// The digest covers the values of the top-level fields in byte order of their names, then
// userProperties as compact JSON, then the key. For b="2", a="1" and empty properties the text is
// 12{} plus the key. Nothing is returned for malformed JSON, missing properties or another field
// that is not a string, and Serve then rejects the record.
std::optional<std::string> StandInBackend::ExpectedRecordHash(const std::string& body, const std::string& key) {
  // The ordered type keeps the members of userProperties as they were posted; the plain one would
  // sort them and so change the digested text. Parsing reports errors by its result instead of
  // throwing.
  const nlohmann::ordered_json record = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!record.is_object() || !record.contains("userProperties")) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& [name, value] : record.items())
    if (name != "hash" && name != "userProperties") names.push_back(name);
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) {
    if (!record[name].is_string()) return std::nullopt;
    text += record[name].get<std::string>();
  }
  return Md5Hex(text + record["userProperties"].dump() + key);
}

// Orders field names without regard to case, and settles ties by case: appname comes before
// appName, since the first difference is n against N.
bool StandInBackend::NameBefore(const std::string& a, const std::string& b) {
  auto lower = [](const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
  };
  const std::string la = lower(a);
  const std::string lb = lower(b);
  // Past this line both names have the same length, because folding works byte by byte, so the
  // loop below can index both.
  if (la != lb) return la < lb;
  // The same letters: lower case sorts first at the first place the case differs.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  return false;
}

// Joins the values in the order of their names, then signs them in one of two ways. Keyed appends
// the private key and digests once. Any other mode digests the value of the hash key's field and
// puts that digest in front: for udid=x and appName=g the result is MD5(MD5(x) + gx). A missing
// hash key field counts as an empty value.
std::string StandInBackend::ExpectedHash(const Form& items, Signing signing, const std::string& hashKey,
                                         const std::string& privateKey) {
  Form sorted = items;
  // The sort is stable, so fields with equal names keep the order in which they were posted.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return NameBefore(x.first, y.first); });
  std::string values;
  for (const auto& [name, value] : sorted) values += value;
  if (signing == Signing::Keyed) return Md5Hex(values + privateKey);
  const auto named = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.first == hashKey; });
  return Md5Hex(Md5Hex(named == items.end() ? std::string() : named->second) + values);
}

void StandInBackend::Serve(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  Received received{path, {}, false, request.body, request.get_header_value("Content-Type")};
  // httplib keeps parameters in a multimap (sorted by name); the posted order is the body's.
  const std::string body = request.body;
  const bool record = m_routes.at(path).signing == Signing::JsonRecord;
  std::size_t at = 0;
  // Splits the body at each ampersand: a=1&b=2 gives the pairs at 0 and 4, and the loop ends at 8,
  // past the size of 7. A trailing ampersand adds a field with an empty name, and a pair without
  // an equals sign gets an empty value. Plus signs are decoded as spaces.
  while (!record && at <= body.size() && !body.empty()) {
    const std::size_t end = std::min(body.find('&', at), body.size());
    const std::string pair = body.substr(at, end - at);
    const std::size_t equals = pair.find('=');
    received.form.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                               equals == std::string::npos ? std::string()
                                                           : httplib::detail::decode_url(pair.substr(equals + 1), true));
    at = end + 1;
  }

  RouteRule rule;
  std::string publicKey;
  std::string privateKey;
  std::optional<Scripted> scripted;
  {
    std::lock_guard lock(m_mutex);
    // Copied under the lock so that hashing and the reply can run without it.
    rule = m_routes[path];
    publicKey = m_publicKey;
    privateKey = m_privateKey;
    auto& queue = m_scripts[path];
    if (!queue.empty()) {
      scripted = queue.front();
      queue.pop_front();
    } else if (m_fault && !m_spared.count(path)) {
      scripted = m_fault;
      // Marks the standing fault only; a reply taken from the queue leaves the flag false.
      received.faulted = true;
    }
  }
  bool accepted = rule.signing == Signing::None;
  if (record) {
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    // The record is parsed a second time for its hash; the value is read only once
    // ExpectedRecordHash has confirmed that the body is an object.
    const auto expected = ExpectedRecordHash(body, kRegistrationKey);
    accepted = expected && parsed.value("hash", "") == *expected;
  } else if (!accepted && !received.form.empty() && received.form.back().first == "hash") {
    // The hash must be the last field of the form and is not part of its own digest. A form with
    // it elsewhere, or without it, stays rejected.
    Form items(received.form.begin(), received.form.end() - 1);
    const bool keyed = std::any_of(items.begin(), items.end(), [](const auto& item) { return item.first == "publicKey"; });
    // Routes that take either way of signing are judged by the form: a publicKey field makes it
    // keyed, and that key must then equal the configured one.
    const Signing mode = rule.signing == Signing::Either ? (keyed ? Signing::Keyed : Signing::Keyless) : rule.signing;
    const bool keyOk = mode != Signing::Keyed ||
                       std::any_of(items.begin(), items.end(),
                                   [&](const auto& item) { return item.first == "publicKey" && item.second == publicKey; });
    accepted = keyOk && ExpectedHash(items, mode, rule.hashKey, privateKey) == received.form.back().second;
  }
  received.hashAccepted = accepted;
  std::uint64_t releasesSeen = 0;
  {
    std::lock_guard lock(m_mutex);
    // Recorded together with the release number, before any wait, so a test can see a held request
    // and then release it.
    m_received.push_back(received);
    releasesSeen = m_releases;
  }
  m_arrived.notify_all();

  // A scripted answer wins over the hash check, whose outcome is still recorded in `hashAccepted`.
  if (scripted && AnswerScripted(*scripted, releasesSeen, response)) return;
  if (!accepted) {
    // The refusal is told by the body alone; no error status is set.
    response.set_content("Error::401::bad hash", "text/plain");
    return;
  }
  response.set_content(rule.reply ? rule.reply(received.form) : std::string(), "application/json");
}

// Applies one scripted reply and returns whether it answered. On false the caller goes on to its
// normal reply, so a reply can be delayed without being replaced.
bool StandInBackend::AnswerScripted(const Scripted& scripted, std::uint64_t releasesSeen, httplib::Response& response) {
  if (scripted.hold) {
    // Held from the moment the request was counted: a test that saw it counted and released it
    // at once has released it, even though this thread comes to the wait only after that.
    std::unique_lock lock(m_mutex);
    // A request that saw release 0 goes on once the number is 1. Comparing numbers instead of
    // relying on the wake-up means a release made before the wait is not lost.
    m_released.wait(lock, [&] { return m_releases > releasesSeen || m_closing; });
    // The client that waited may be gone; its connection is not kept for another request,
    // which would hold one of the server's threads until the keep-alive time ran out.
    response.set_header("Connection", "close");
  }
  if (scripted.drop) {
    // Promises 1000 bytes but sends 7, so the client sees a body cut short.
    response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("partial", 7);
      return false;  // closes the connection with the reply unfinished
    });
    return true;
  }
  // A hold with status 200 and no body is a pure delay.
  if (scripted.hold && scripted.status == 200 && scripted.body.empty()) return false;
  response.status = scripted.status;
  response.set_content(scripted.body, "text/plain");
  return true;
}

// Writes the client settings that lead to this server. The keys are those set at the time of the
// call, so SetKeys has to come first. Each hash key repeats the one in the constructor's rule for
// that path, and the two must change together. The leaderboard paths are listed too, though the
// constructor adds no routes for them.
void StandInBackend::WriteSettings(const std::filesystem::path& dataFolder) const {
  std::lock_guard lock(m_mutex);
  const nlohmann::json settings{
      {"Scheme", "http"},
      {"RootUrl", Host()},
      {"PublicKey", m_publicKey},
      {"PrivateKey", m_privateKey},
      {"Services",
       {{"ServerTime", {{"ServicePath", kServerTimePath}, {"HashKey", "udid"}}},
        {"Credits", {{"ServicePath", kCreditsPath}, {"HashKey", "uid"}}},
        {"Flights", {{"ServicePath", kFlightsPath}, {"HashKey", "udid"}}},
        {"AppUpdateFlights", {{"ServicePath", kAppUpdateFlightsPath}, {"HashKey", "udid"}}},
        {"CrossPromo", {{"ServicePath", kCrossPromoPath}, {"HashKey", "udid"}}},
        {"Location", {{"ServicePath", kLocationPath}, {"HashKey", "appName"}}},
        {"ErrorLog", {{"ServicePath", kErrorLogPath}, {"HashKey", "appName"}}},
        {"CrashLog", {{"ServicePath", kCrashLogPath}, {"HashKey", "appName"}}},
        {"AnalyticsLog", {{"ServicePath", kAnalyticsLogPath}, {"HashKey", "uid"}}},
        {"DeviceToken", {{"ServicePath", kDeviceTokenPath}, {"SigningKey", kRegistrationKey}}},
        {"LeaderboardDaily", {{"ServicePath", StandInLeaderboard::kDailyPath}, {"HashKey", "uid"}}},
        {"LeaderboardWeekly", {{"ServicePath", StandInLeaderboard::kWeeklyPath}, {"HashKey", "uid"}}},
        {"LeaderboardAllTime", {{"ServicePath", StandInLeaderboard::kAllTimePath}, {"HashKey", "uid"}}},
        {"LeaderboardAddScore", {{"ServicePath", StandInLeaderboard::kAddScorePath}, {"HashKey", "uid"}}}}},
  };
  std::filesystem::create_directories(dataFolder);
  std::ofstream(dataFolder / "backend.json") << settings.dump(2);
}

}  // namespace yolkrise::testing
