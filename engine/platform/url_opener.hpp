#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace engine {

/// Opens an address outside the game: a web page in the system browser or the store page of
/// an application. Only "https" addresses and the store's "market://details?id=" form are
/// opened; on the desktop the store form becomes the store's web page. Anything else (a
/// "javascript:", "file:" or plain "http" address, say) is refused with a log line, since
/// the addresses come from configuration that the backend may replace. Every opened address
/// is recorded; it goes to the system only when the window asked for it, so headless runs
/// and tests open nothing.
class UrlOpener {
 public:
  static constexpr std::string_view kStorePrefix = "market://details?id=";
  static constexpr std::string_view kStoreWebPrefix = "https://play.google.com/store/apps/details?id=";

  /// Opens the address; whether it was allowed.
  static bool Open(std::string_view address);
  /// The address as the desktop opens it: the store form as its web page, others unchanged.
  static std::string DesktopForm(std::string_view address);
  /// Whether the address may be opened: "https://" with a host, or the store form with an id.
  static bool IsAllowed(std::string_view address);
  /// Undoes percent-encoding ("%3A" to ":"); a "%" without two hexadecimal digits stays.
  static std::string PercentDecode(std::string_view text);

  /// The window hands opened addresses to the system browser from now on.
  static void SetOpensInSystem(bool opens) { s_opensInSystem = opens; }
  /// The addresses opened so far, in their desktop form (tests and headless runs).
  static const std::vector<std::string>& Opened() { return s_opened; }
  static void Reset() {
    s_opened.clear();
    s_opensInSystem = false;
  }

 private:
  static inline bool s_opensInSystem = false;
  static inline std::vector<std::string> s_opened;
  // Between tests the registry forgets what was opened.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine
