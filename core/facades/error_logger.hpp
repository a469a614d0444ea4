#pragma once

#include <map>
#include <string>

#include "engine/statics/static_slot.hpp"

namespace vantrel::analytics {

/// What the analytics layer's error reporter offers the core.
class IErrorLogger {
 public:
  virtual ~IErrorLogger() = default;
  virtual void LogError(const std::string& error, std::map<std::string, std::string>* attributes) = 0;
};

/// The error-report facade of the analytics layer. Forwards to the registered reporter and
/// does nothing while none is registered.
class ErrorLogger {
 public:
  /// The analytics layer registers its reporter; null unregisters it.
  static void Register(IErrorLogger* logger) { s_logger = logger; }

  /// Reports an error text with optional attributes.
  static void LogError(const std::string& error, std::map<std::string, std::string>* attributes = nullptr) {
    if (s_logger) s_logger->LogError(error, attributes);
  }
  /// Reports an error with one detail, "message"; an empty message reports nothing and
  /// leaves the name free for a later report.
  static void LogErrorMessage(const std::string& error, const std::string& message) {
    if (message.empty()) return;
    std::map<std::string, std::string> attributes{{"message", message}};
    LogError(error, &attributes);
  }

 private:
  static inline engine::StaticSlot<IErrorLogger*> s_logger;
};

}  // namespace vantrel::analytics
