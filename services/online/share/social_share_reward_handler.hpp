#pragma once

#include <optional>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"

namespace yolkrise::share {

/// Turns the share target the share sheet reports into skin progress: "Facebook", "Twitter"
/// and "Instagram" (any case) each add 1 to the share rules of their network.
class SocialShareRewardHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SocialShareRewardHandler")
 public:
  /// The rule type a target rewards; nothing for any other app.
  static std::optional<SkinUnlockRuleType> RuleTypeForMethod(std::string_view method);
  void HandleSharingRewardWithMethod(std::string_view method);

  template <class V>
  friend void Fields(V&, SocialShareRewardHandler&) {}
};

}  // namespace yolkrise::share
