#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/analytics_sdk.hpp"
#include "engine/sdk/sdk_call_record.hpp"

namespace engine {

/// The social network's SDK as the game uses it: start-up, app activation, the deferred app
/// link of an install, and app events. Main thread.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// Starts the SDK; `done` runs once it is up.
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  /// The install's deferred app link; `done` hears its URL (empty: none).
  virtual void FetchDeferredAppLink(std::function<void(const std::string& url)> done) = 0;
  /// An app event with no value to sum.
  virtual void LogAppEvent(std::string_view name, const SdkParameters& parameters) = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
};

/// The desktop's SDK unless a test installs its own. It starts at once; the deferred link is
/// the device profile's "DeferredAppLink" (none without one); every call is a line of the
/// analytics events file, network "Facebook".
class SocialSdk {
 public:
  SocialSdk() = delete;
  static ISocialSdk& Shared();
  static void Install(std::shared_ptr<ISocialSdk> sdk);
};

class JsonLinesSocialSdk final : public ISocialSdk {
 public:
  static constexpr std::string_view kNetwork = "Facebook";
  bool IsInitialized() const override { return m_initialized; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override;
  void FetchDeferredAppLink(std::function<void(const std::string& url)> done) override;
  void LogAppEvent(std::string_view name, const SdkParameters& parameters) override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  /// Not started, as at the launch of the process.
  void Reset() { m_initialized = false; }

 private:
  bool m_initialized = false;
};

/// A fake: "init", "activate", "fetch_deferred_app_link", "event" (name and parameters),
/// "auto_log" (enabled). It starts when the test says; the deferred link is scripted.
class RecordingSocialSdk final : public ISocialSdk, public SdkCallRecord {
 public:
  bool IsInitialized() const override { return m_initialized; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override { Record("activate"); }
  void FetchDeferredAppLink(std::function<void(const std::string& url)> done) override;
  void LogAppEvent(std::string_view name, const SdkParameters& parameters) override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;

  /// Finishes the start-up begun by `Init`.
  void FinishInit();
  std::optional<std::string> deferredAppLink;

 private:
  bool m_initialized = false;
  std::function<void()> m_initDone;
};

}  // namespace engine
