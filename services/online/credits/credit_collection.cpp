/*
 * Turns `metaData` text into credits and folds a list of them into the values that get applied.
 * Parsed items are appended to one ordered list, and the const queries read it without changing
 * it, so credits have to be added before a combined value is asked for. Coins add up, levels
 * compete for the largest, and other types are looked up by exact name.
 */
#include "services/online/credits/credit_collection.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::redeem_credits {

namespace {

// The number must fill the text from end to end: "25" and "-3" are read, while "25x", "+5", " 7"
// and a number beyond 64 bits give nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Credits> CreditsJsonParser::GetCredits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto json = engine::serialization::ParseJson(text);
  Credits credits;
  if (!json || !json->is_object() || !engine::serialization::OverwriteFromJson(*json, credits).empty()) {
    engine::Log::Warning("A credit's further credits are not readable: " + std::string(text));
    return std::nullopt;
  }
  if (credits.Items.empty()) return std::nullopt;
  return credits;
}

void CreditCollection::AddCredits(const std::optional<Credits>& credits) {
  if (!credits) return;
  m_credits.insert(m_credits.end(), credits->Items.begin(), credits->Items.end());
}

std::optional<Credit> CreditCollection::CoinCredits() const {
  // Summed wide and clamped: the backend's amounts are outside input and the wallet is 32-bit.
  std::int64_t sum = 0;
  // Each value is clamped before it is added and the sum after, so the 64-bit addition cannot
  // overflow: "3000000000" counts as 2147483647, and a following "-47" brings the sum to
  // 2147483600.
  for (const Credit& credit : CreditsWithType("coin"))
    if (const auto value = WholeNumber(credit.Value))
      sum = std::clamp<std::int64_t>(sum + std::clamp<std::int64_t>(*value, INT32_MIN, INT32_MAX), INT32_MIN, INT32_MAX);
  if (sum <= 0) return std::nullopt;
  return Credit{"coin", std::to_string(sum)};
}

std::optional<Credit> CreditCollection::LevelCredit() const {
  std::optional<std::int64_t> largest;
  // Compared as numbers, because as text "3" would rank above "12".
  for (const Credit& credit : CreditsWithType("level"))
    if (const auto value = WholeNumber(credit.Value); value && (!largest || *value > *largest)) largest = value;
  if (!largest || *largest <= 0) return std::nullopt;
  return Credit{"level", std::to_string(*largest)};
}

std::optional<Credit> CreditCollection::CreditWithType(std::string_view type) const {
  for (const Credit& credit : m_credits)
    if (credit.Type == type) return credit;
  return std::nullopt;
}

std::vector<Credit> CreditCollection::CreditsWithType(std::string_view type) const {
  std::vector<Credit> found;
  for (const Credit& credit : m_credits)
    if (credit.Type == type) found.push_back(credit);
  return found;
}

}  // namespace vantrel::redeem_credits
