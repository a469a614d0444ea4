/*
 * Fetches the leaderboard of a period, submits scores and hands the results to callbacks. A good
 * fetch reply is parsed in a job and delivered through OnCompleted, while a refusal goes to
 * OnFailed. Reply handlers hold the shared block instead of the client, so a late reply finds a
 * null pointer rather than a destroyed object. Each fetch takes a number, and only the newest
 * accepted one of a period may report.
 */
#include "services/online/leaderboard/leaderboard_client.hpp"

#include <nlohmann/json.hpp>

#include "core/facades/app_info.hpp"
#include "core/threading/future.hpp"
#include "engine/log/log.hpp"
#include "services/online/backend/server_error.hpp"

namespace vantrel::leaderboard {

// Outlives the client while replies and jobs are in flight; they reach the client only
// through it, and find it gone once the client is.
struct LeaderboardClient::Shared {
  // Set in the constructor and nulled in the destructor. No lock guards it, so replies and job
  // results must arrive on the thread that destroys the client.
  LeaderboardClient* client = nullptr;
};

namespace {

// A value of 1 takes slot 0. Zero would wrap to a huge index, so a period must have passed
// ServiceOf first.
std::size_t IndexOf(LeaderboardType type) { return static_cast<std::size_t>(type) - 1; }

const char* NameOf(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::Daily: return "daily";
    case LeaderboardType::Weekly: return "weekly";
    case LeaderboardType::All: return "all-time";
  }
  return "unknown";
}

/// The refusal a reply stands for: the request's error or an "Error::" line; none for a
/// good reply.
std::optional<std::string> RefusalOf(const std::string& text, const std::optional<networking::RequestError>& error) {
  if (error) return error->Message.empty() ? error->ToString() : error->Message;
  if (auto server = ServerError::Create(text)) return server->Message;
  return std::nullopt;
}

}  // namespace

LeaderboardClient::LeaderboardClient() : m_shared(std::make_shared<Shared>()) { m_shared->client = this; }

LeaderboardClient::~LeaderboardClient() { m_shared->client = nullptr; }

Service* LeaderboardClient::ServiceOf(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::Daily: return &DailyService;
    case LeaderboardType::Weekly: return &WeeklyService;
    case LeaderboardType::All: return &AllTimeService;
  }
  return nullptr;
}

bool LeaderboardClient::RequestForLeaderboard(LeaderboardType type) {
  Service* service = ServiceOf(type);
  if (!service) {
    engine::Log::Warning("Leaderboard: no such period " + std::to_string(static_cast<int>(type)) + "; nothing sent");
    return false;
  }
  service->SetQueryItem("appName", std::string(AppInfo::kBackendApplicationName));
  service->SetQueryItem("isSandbox", Sandbox ? "1" : "0");
  service->SetQueryItem("uid", AppInfo::Udid());
  // One counter serves all periods, and a refused request uses up its number too.
  const std::uint64_t fetch = ++m_nextFetch;
  const int id = service->Execute([shared = m_shared, type, fetch](Service&, int, const std::string&, const std::string& text,
                                                                   const std::optional<networking::RequestError>& error,
                                                                   const std::any&) {
    LeaderboardClient* client = shared->client;
    if (!client) return;
    if (auto refusal = RefusalOf(text, error)) {
      if (client->m_latest[IndexOf(type)] != fetch) return;  // a newer fetch answers for the period
      // A phone loses its connection often: a failure is news for the screen, not a fault.
      engine::Log::Info(std::string("Leaderboard: the ") + NameOf(type) + " fetch failed: " + *refusal);
      if (client->OnFailed) client->OnFailed(type, *refusal);
      return;
    }
    // The job reads its own copy of this reply, so overlapping fetches never share one.
    auto job = threading::Future<LeaderboardReply>::Create();
    // Attached before Process, so it is in place however soon the job ends. The client is looked
    // up again because it may have gone during the parsing.
    job->OnSuccess([shared, type, fetch](threading::IFuture<LeaderboardReply>& done) {
      if (LeaderboardClient* owner = shared->client) owner->Deliver(type, fetch, done.Value());
    });
    job->Process([text] { return ParseLeaderboardReply(text); });
  });
  // A refused request leaves m_latest as it was: if fetch 4 is in flight and 5 is refused, the
  // answer to 4 still counts.
  if (id < 0) return false;
  m_latest[IndexOf(type)] = fetch;
  return true;
}

void LeaderboardClient::Deliver(LeaderboardType type, std::uint64_t fetch, const LeaderboardReply& reply) {
  // Checked after parsing, since a newer fetch may have been sent meanwhile: if 5 went out while 4
  // was parsed, the rows of 4 are dropped.
  if (m_latest[IndexOf(type)] != fetch) return;  // a stale fetch's rows
  if (OnCompleted) OnCompleted(type, reply);
}

std::string TagText(const std::vector<std::pair<std::string, std::string>>& tags) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives
  // {"a":"3","b":"2"}.
  for (const auto& [key, value] : tags) object[key] = value;
  // Replacing malformed UTF-8 keeps dump from throwing on such tags.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LeaderboardClient::AddScore(const LeaderboardScoreData& data, AddScoreDone done) {
  AddScoreService.SetQueryItem("appName", std::string(AppInfo::kBackendApplicationName));
  AddScoreService.SetQueryItem("uid", AppInfo::Udid());
  AddScoreService.SetQueryItem("name", data.Name);
  AddScoreService.SetQueryItem("score", data.Score);
  AddScoreService.SetQueryItem("isSandbox", Sandbox ? "1" : "0");
  AddScoreService.SetQueryItem("stageNum", std::string(kStageNumber));
  if (!data.Tags.empty()) AddScoreService.SetQueryItem("tag", TagText(data.Tags));
  // The callback is captured by copy because it is needed again below if the request is refused.
  const int id = AddScoreService.Execute([shared = m_shared, done](Service&, int, const std::string&, const std::string& text,
                                                                   const std::optional<networking::RequestError>& error,
                                                                   const std::any&) {
    const auto refusal = RefusalOf(text, error);
    // Logged even when the client is gone; only the callback depends on it.
    if (refusal) engine::Log::Info("Leaderboard: the score submission failed: " + *refusal);
    if (shared->client && done) done(!refusal, refusal.value_or(""));
  });
  // Unlike a fetch, a refused submission is reported through the callback, as this method returns
  // nothing.
  if (id < 0 && done) done(false, "the submission could not be sent");
}

}  // namespace vantrel::leaderboard
