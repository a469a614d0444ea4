#pragma once

#include <string_view>

#include "core/facades/preregistration_manager.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Gives players who pre-registered in the store their skins (the pre-register unlock rules)
/// once per installation, with a thank-you popup, on the first visit to the skin store after
/// the basics tutorial. The configuration's `PreRegisterReward` switch decides who
/// pre-registered. The rules are completed and saved before the "given" flag is stored, so a
/// game killed between the two grants again on the next run (completing a completed rule
/// changes nothing) instead of never.
class PreregistrationManagerComponent : public vantrel::runtime::VantrelBehaviour, public IPreregistrationReward {
  ENGINE_COMPONENT("PreregistrationManagerComponent")
 public:
  static constexpr std::string_view kRewardGivenKey = "didUnlockPreregReward";
  static constexpr const char* kPopupName = "PreRegistrationReward";

  bool TryShowingPreRegistrationRewardPopup() override;

  template <class V>
  friend void Fields(V&, PreregistrationManagerComponent&) {}

 protected:
  void Awake() override { PreregistrationManager::Register(this); }
  void OnDestroy() override {
    if (PreregistrationManager::IsRegistered(this)) PreregistrationManager::Register(nullptr);
  }
};

}  // namespace yolkrise
