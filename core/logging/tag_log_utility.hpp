#pragma once

#include <exception>
#include <string_view>

namespace vantrel {

/// The tag-and-colour logger of the service layers (purchases, adverts, analytics,
/// remote configuration, notifications, backend requests). Writes only in development
/// builds; in a release build every call returns at once.
class LogUtility {
 public:
  /// "<color={2}><b>{0}:</b> {1}</color>": the tag in bold, then the message, in the colour.
  static constexpr std::string_view kLineFormat = "<color={2}><b>{0}:</b> {1}</color>";

  static void Verbose(std::string_view tag, std::string_view message, std::string_view colour = {});
  static void Warning(std::string_view tag, std::string_view message, std::string_view colour = {});
  /// Written at the ordinary level, like `Verbose`: these lines are notes, not failures.
  static void Error(std::string_view tag, std::string_view message, std::string_view colour = {});
  static void Exception(const std::exception& error);
};

}  // namespace vantrel
