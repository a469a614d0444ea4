// Feeds arbitrary data of a tapped notification to its reader and to the coin grant: one
// "key=value" pair a line. Whatever the data, the grant is a sane amount: nothing unless the
// reward is written as a plain whole number from 1 to a million, never more than ten thousand;
// the daily challenge opens only for that exact name, and a live-event game is forced only by
// a plain whole number above 0 that fits 64 bits.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/notification_rewards.hpp"

namespace {

// The grant worked out from the reward's text alone, digit by digit.
std::int64_t ExpectedGrant(const std::map<std::string, std::string>& data) {
  using yolkrise::GameFlowManager;
  const auto it = data.find("CoinReward");
  if (it == data.end() || it->second.empty()) return 0;
  std::int64_t value = 0;
  for (const char c : it->second) {
    if (c < '0' || c > '9') return 0;  // a sign, a space or a letter: refused or not above 0
    value = value * 10 + (c - '0');
    if (value > GameFlowManager::AbsurdNotificationCoins) return 0;
  }
  return value < GameFlowManager::MaxNotificationCoins ? value : GameFlowManager::MaxNotificationCoins;
}

// Whether the text, digit by digit, writes a whole number above 0 that fits 64 bits.
bool ExpectedForce(const std::map<std::string, std::string>& data) {
  const auto it = data.find("DidForcePlayLiveEvent");
  if (it == data.end() || it->second.empty() || it->second.front() == '-') return false;  // not above 0
  std::int64_t value = 0;
  for (const char c : it->second) {
    if (c < '0' || c > '9') return false;
    if (value > (INT64_MAX - (c - '0')) / 10) return false;  // does not fit: refused
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = yolkrise::fuzz::InputText(data, size);
  std::map<std::string, std::string> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    fields[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  const auto payload = yolkrise::RemoteNotificationPayload::FromData(fields);
  if (yolkrise::NotificationRewards::NotificationCoinsGranted(payload.CoinReward) != ExpectedGrant(fields)) std::abort();
  const auto destination = fields.find("OpenDestination");
  const bool daily = destination != fields.end() && destination->second == "DailyChallenge";
  if ((payload.OpenDestination == yolkrise::NotificationDestination::DailyChallenge) != daily) std::abort();
  if (!daily && payload.OpenDestination != yolkrise::NotificationDestination::Unset) std::abort();
  if (payload.DidForcePlayLiveEvent != ExpectedForce(fields)) std::abort();
  return 0;
}
