#pragma once

#include <vector>

namespace yolkrise {

/// Where a request for help went.
enum class SupportChannel { Chat, Email };

/// Opens customer support: the support chat when its feature switch is on, else the support
/// e-mail composer. The desktop has no e-mail composer; each opening is recorded instead, so
/// tests and headless runs can see where help was sent.
class CustomerSupportLauncher {
 public:
  static void ShowEmail();
  /// Every opening of the run, oldest first.
  static const std::vector<SupportChannel>& Opened() { return s_opened; }
  static void Reset() { s_opened.clear(); }

 private:
  static inline std::vector<SupportChannel> s_opened;
};

}  // namespace yolkrise
