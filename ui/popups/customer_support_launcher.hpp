#pragma once

#include <vector>

#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// Where a request for help went.
enum class SupportChannel { Chat, Email };

/// Opens customer support: the support chat when its feature switch is on, else the support
/// e-mail composer (`SupportMail`, whose desktop mail lands in the data folder's "Outbox/").
/// Each opening is recorded too, so tests and headless runs can see where help was sent.
class CustomerSupportLauncher {
 public:
  static void ShowEmail();
  /// Every opening of the run, oldest first.
  static const std::vector<SupportChannel>& Opened() { return s_opened; }
  static void Reset() { s_opened.clear(); }

 private:
  static inline std::vector<SupportChannel> s_opened;
  // The pages a test opened go with the test.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
