#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// A plain count of app starts in the settings store, read by the daily login bonus and the
/// advert policy.
class SessionCountUtility final {
 public:
  static constexpr std::string_view kSessionCountKey = "SESSION_COUNT_KEY";

  SessionCountUtility() = delete;

  static std::int32_t SessionCount();
  static void IncreaseSessionCount();
};

/// Counts one app start each time it is created.
class SessionManagerComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SessionManagerComponent")
 protected:
  void Awake() override { SessionCountUtility::IncreaseSessionCount(); }
};

}  // namespace yolkrise
