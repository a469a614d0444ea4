#include "tests/support/stand_in_leaderboard.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace yolkrise::testing {

namespace {

std::string LeaderboardFormValue(const StandInBackend::Form& form, const std::string& name) {
  const auto found = std::find_if(form.begin(), form.end(), [&](const auto& item) { return item.first == name; });
  return found == form.end() ? std::string() : found->second;
}

}  // namespace

StandInLeaderboard::StandInLeaderboard(StandInBackend& backend) {
  using Signing = StandInBackend::Signing;
  // The period is worked out at request time, so a later `SetTime` moves fetches to another board.
  // A null `boards` means the all-time board, and `period` then goes unused.
  const auto fetch = [this](std::int64_t (StandInLeaderboard::*period)() const, std::map<std::int64_t, Board>* boards) {
    return [this, period, boards](const StandInBackend::Form&) {
      std::lock_guard lock(m_mutex);
      if (!boards) return Rows(m_allTime);
      // Looked up with `find`, as `[]` would create a board; a period without scores answers with
      // empty text.
      const auto found = boards->find((this->*period)());
      return found == boards->end() ? std::string() : Rows(found->second);
    };
  };
  backend.Route(kDailyPath, {Signing::Either, "uid", fetch(&StandInLeaderboard::Day, &m_days)});
  backend.Route(kWeeklyPath, {Signing::Either, "uid", fetch(&StandInLeaderboard::Week, &m_weeks)});
  backend.Route(kAllTimePath, {Signing::Either, "uid", fetch(&StandInLeaderboard::Day, nullptr)});
  backend.Route(kAddScorePath, {Signing::Either, "uid", [this](const StandInBackend::Form& form) -> std::string {
                                  const std::string text = LeaderboardFormValue(form, "score");
                                  std::int64_t score = 0;
                                  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
                                  // "12x" parses as 12 but stops at the "x", so `end` must be
                                  // checked as well as `error`.
                                  if (text.empty() || error != std::errc() || end != text.data() + text.size())
                                    return "Error::400::bad score";
                                  // Called without the lock, since `Add` takes the same
                                  // non-recursive mutex.
                                  Add(LeaderboardFormValue(form, "uid"), LeaderboardFormValue(form, "name"), score,
                                      LeaderboardFormValue(form, "tag"));
                                  return "ok";
                                }});
}

void StandInLeaderboard::SetTime(std::int64_t unixSeconds) {
  std::lock_guard lock(m_mutex);
  m_time = unixSeconds;
}

void StandInLeaderboard::Add(const std::string& uid, const std::string& name, std::int64_t score, const std::string& tag) {
  std::lock_guard lock(m_mutex);
  const Entry entry{name, score, tag};
  // With the starting clock, 1767225600 / 86400 is day 20454, and (20454 + 3) / 7 is week 2922.
  Keep(m_days[Day()], uid, entry);
  Keep(m_weeks[Week()], uid, entry);
  Keep(m_allTime, uid, entry);
}

void StandInLeaderboard::Keep(Board& board, const std::string& uid, const Entry& entry) {
  auto [at, added] = board.try_emplace(uid, entry);
  if (added) return;
  at->second.name = entry.name;  // the latest name shows
  // The tag belongs to the best score: after 50 then 40, the 50 and its tag stay; a tie also keeps
  // the earlier tag.
  if (entry.score > at->second.score) {
    at->second.score = entry.score;
    at->second.tag = entry.tag;
  }
}

std::string StandInLeaderboard::Rows(const Board& board) const {
  std::vector<const Entry*> entries;
  for (const auto& [uid, entry] : board) entries.push_back(&entry);
  // Equal scores stay in the map's uid order, so the rows are repeatable.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->score > b->score; });
  std::string rows;
  for (const Entry* e : entries) rows += "name=" + e->name + ";;;score=" + std::to_string(e->score) + ";;;tag=" + e->tag + "\n";
  return rows;
}

}  // namespace yolkrise::testing
