#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/sdk_call_record.hpp"
#include "engine/threading/answer_threads.hpp"

namespace engine {

/// Text parameters of one event, in order.
using SdkParameters = std::vector<std::pair<std::string, std::string>>;

/// The outside analytics service's SDK as the game uses it.
class IAnalyticsSdk {
 public:
  using DependencyCheckDone = std::function<void(bool available, const std::string& status)>;
  virtual ~IAnalyticsSdk() = default;
  /// Checks the SDK's dependencies and answers later.
  /// @warning `done` is called on a thread of the SDK's own, never the caller's.
  virtual void CheckDependencies(DependencyCheckDone done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const SdkParameters& parameters) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The outside crash-reporting service's SDK.
class ICrashReportingSdk {
 public:
  virtual ~ICrashReportingSdk() = default;
  virtual void Log(std::string_view breadcrumb) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
};

/// Where the game gets the two SDKs: a test's fakes when installed, else the desktop stand-ins
/// that write every call as a line of the analytics events file (network "Firebase" and
/// "Crashlytics"; events as event lines with their text parameters).
class AnalyticsSdk {
 public:
  AnalyticsSdk() = delete;
  static IAnalyticsSdk& Analytics();
  static ICrashReportingSdk& CrashReporting();
  /// Null puts the desktop stand-in back.
  static void Install(std::shared_ptr<IAnalyticsSdk> analytics);
  static void Install(std::shared_ptr<ICrashReportingSdk> crashReporting);
};

/// The desktop's analytics SDK: its dependency check always succeeds, on a thread of its own.
class JsonLinesAnalyticsSdk final : public IAnalyticsSdk {
 public:
  static constexpr std::string_view kNetwork = "Firebase";
  void CheckDependencies(DependencyCheckDone done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const SdkParameters& parameters) override;
  void SetUserId(std::string_view id) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  AnswerThreads m_threads;
};

class JsonLinesCrashReportingSdk final : public ICrashReportingSdk {
 public:
  static constexpr std::string_view kNetwork = "Crashlytics";
  void Log(std::string_view breadcrumb) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void SetCollectionEnabled(bool enabled) override;
};

/// A fake that keeps every call ("collection" (enabled), "event" (name and parameters),
/// "user_id" (id), "user_property" (name, value)) and answers the dependency check only when
/// the test says, on a thread of its own.
class RecordingAnalyticsSdk final : public IAnalyticsSdk, public SdkCallRecord {
 public:
  void CheckDependencies(DependencyCheckDone done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const SdkParameters& parameters) override;
  void SetUserId(std::string_view id) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// Answers the pending check from a new thread and waits until the answer was given.
  void AnswerDependencyCheck(bool available, const std::string& status = "Available");
  bool CheckPending() const { return static_cast<bool>(m_pending); }

 private:
  DependencyCheckDone m_pending;
  AnswerThreads m_threads;
};

/// A fake crash reporter: "breadcrumb" (text), "key" (key, value), "user_id" (id), "collection".
class RecordingCrashReportingSdk final : public ICrashReportingSdk, public SdkCallRecord {
 public:
  void Log(std::string_view breadcrumb) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void SetCollectionEnabled(bool enabled) override;
};

}  // namespace engine
