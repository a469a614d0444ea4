#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/build_flags.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/leaderboard/leaderboard_response.hpp"

namespace vantrel::leaderboard {

/// What a score submission sends. `Tags` go as one compact JSON object, in the order added.
struct LeaderboardScoreData {
  std::string Name;
  std::string Score;  // the score in decimal
  std::vector<std::pair<std::string, std::string>> Tags;
};

/// The tags as a submission sends them: one compact JSON object, keys in the order given (a
/// repeated key keeps its first place and its last value); bytes that are not UTF-8 become
/// the replacement character. The backend hands the text back in each row's "tag".
std::string TagText(const std::vector<std::pair<std::string, std::string>>& tags);

/// Fetches the daily, weekly and all-time leaderboards and submits scores, each through its
/// own endpoint (signed forms, docs/BACKEND.md). A fetched reply is read on a thread-pool job
/// and its rows handed over on the main thread.
///
/// Fetches of one period may overlap: each carries its own reply and its own job, and only
/// the rows of the latest fetch of a period are handed over; an older one's are dropped.
/// A client that goes drops what is still to come.
class LeaderboardClient {
 public:
  using Completed = std::function<void(LeaderboardType, const LeaderboardReply&)>;
  using Failed = std::function<void(LeaderboardType, const std::string&)>;
  /// Whether the submission reached the backend and was accepted, and why not.
  using AddScoreDone = std::function<void(bool accepted, const std::string& message)>;

  static constexpr std::string_view kStageNumber = "1";

  LeaderboardClient();
  ~LeaderboardClient();
  LeaderboardClient(const LeaderboardClient&) = delete;
  LeaderboardClient& operator=(const LeaderboardClient&) = delete;

  Service DailyService;
  Service WeeklyService;
  Service AllTimeService;
  Service AddScoreService;
  /// Sent as "isSandbox": a development build's scores go to the backend's sandbox.
  bool Sandbox = engine::kIsDebugBuild;

  Completed OnCompleted;
  Failed OnFailed;

  /// Sends a fetch of the period; false when nothing was sent (a value outside the
  /// periods, or a busy single-execution service).
  bool RequestForLeaderboard(LeaderboardType type);
  /// Submits the score; `done` hears, on the main thread, whether the backend accepted it
  /// (a transport failure, an HTTP error and an "Error::" reply are refusals). Scores are
  /// not checked here: the backend has to verify the signature and the score's plausibility.
  void AddScore(const LeaderboardScoreData& data, AddScoreDone done);

 private:
  struct Shared;
  Service* ServiceOf(LeaderboardType type);
  void Deliver(LeaderboardType type, std::uint64_t fetch, const LeaderboardReply& reply);

  std::shared_ptr<Shared> m_shared;
  std::array<std::uint64_t, 3> m_latest{};  // the number of each period's latest fetch
  std::uint64_t m_nextFetch = 0;
};

}  // namespace vantrel::leaderboard
