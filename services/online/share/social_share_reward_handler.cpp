/*
 * Matches the reported share target against a fixed table of three names and, on a match, adds one
 * step of progress for the rule type found. A target outside the table, an empty one included, is
 * logged and changes nothing.
 */
#include "services/online/share/social_share_reward_handler.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/facades/skin_progression_service.hpp"
#include "engine/log/log.hpp"

namespace yolkrise::share {

namespace {

// Folds only A to Z, whatever the locale: "FACEBOOK" equals "Facebook", while a difference in
// length fails before any character is compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<SkinUnlockRuleType> SocialShareRewardHandler::RuleTypeForMethod(std::string_view method) {
  static constexpr std::array<std::pair<std::string_view, SkinUnlockRuleType>, 3> kTargets{{
      {"Facebook", SkinUnlockRuleType::ShareOnFabook},
      {"Twitter", SkinUnlockRuleType::ShareOnTwitter},
      {"Instagram", SkinUnlockRuleType::ShareOnInstagram},
  }};
  for (const auto& [name, type] : kTargets)
    if (EqualsIgnoringCase(name, method)) return type;
  return std::nullopt;
}

void SocialShareRewardHandler::HandleSharingRewardWithMethod(std::string_view method) {
  engine::Log::Info(fmt::format("SocialShareRewardHandler : method - {}", method));
  if (const std::optional<SkinUnlockRuleType> type = RuleTypeForMethod(method))
    SkinProgressionService::AddProgressAll(*type, 1, true);
}

}  // namespace yolkrise::share
