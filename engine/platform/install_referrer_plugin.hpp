#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/threading/answer_threads.hpp"

namespace engine {

/// The Android-side callback interface "com.vantrel.engineplugins.utils.InstallReferrerTrackerCallback".
/// @warning Called on the plug-in's own thread, never the main thread.
class IInstallReferrerCallback {
 public:
  virtual ~IInstallReferrerCallback() = default;
  virtual void OnInstallReferrerResponseSuccessful(std::string referrer) = 0;
  virtual void OnInstallReferrerResponseNotSupported() = 0;
  virtual void OnInstallReferrerResponseUnavailable() = 0;
  virtual void OnInstallReferrerResponseDisconnected() = 0;
};

/// The Android object "com.vantrel.engineplugins.utils.InstallReferrerTracker", made with the
/// callback as its one constructor argument. `connect` asks the store and answers later, on a
/// thread of its own; the object waits for that thread when it goes.
class InstallReferrerPlugin {
 public:
  static constexpr std::string_view kClassName = "com.vantrel.engineplugins.utils.InstallReferrerTracker";
  static constexpr std::string_view kCallbackInterface =
      "com.vantrel.engineplugins.utils.InstallReferrerTrackerCallback";

  enum class Outcome { Successful, NotSupported, Unavailable, Disconnected };
  /// What the store answers one `connect`: the outcome, with the referrer when successful.
  struct Answer {
    Outcome outcome = Outcome::Unavailable;
    std::string referrer;
  };
  using Script = std::function<Answer()>;

  explicit InstallReferrerPlugin(std::shared_ptr<IInstallReferrerCallback> callback);
  ~InstallReferrerPlugin();
  InstallReferrerPlugin(const InstallReferrerPlugin&) = delete;
  InstallReferrerPlugin& operator=(const InstallReferrerPlugin&) = delete;

  void connect();
  /// Waits until every answer started so far has been given (tests, and the destructor).
  void Join();

  /// The desktop's store: the device profile's "InstallReferrer", unavailable without one.
  static Answer DesktopAnswer();
  /// A test scripts the store's answers; null puts the desktop back.
  static void SetScript(Script script);
  /// How many times `connect` was called in this process since the last reset.
  static int ConnectCount();
  static void Reset();

 private:
  std::shared_ptr<IInstallReferrerCallback> m_callback;
  AnswerThreads m_threads;
};

}  // namespace engine
