#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"

namespace engine {
class InstallReferrerPlugin;
}

namespace vantrel::analytics {

/// The bridge to the install-referrer plug-in: its callback interface, whose answers (on
/// the plug-in's thread) are handed to the main thread before any handler runs, plus the
/// plug-in object made with it. A handler that is not set is skipped; answers arriving after
/// the connection went are dropped.
class InstallReferrerConnection {
 public:
  InstallReferrerConnection();
  ~InstallReferrerConnection();
  InstallReferrerConnection(const InstallReferrerConnection&) = delete;
  InstallReferrerConnection& operator=(const InstallReferrerConnection&) = delete;

  std::function<void(const std::string& referrer)> OnReferrer;
  std::function<void()> OnNotSupported;
  std::function<void()> OnUnavailable;
  std::function<void()> OnDisconnected;

  /// The plug-in's "connect".
  void Connect();
  /// Waits for the plug-in's answers under way (they then wait on the main thread's queue).
  void Join();

 private:
  class Proxy;
  std::shared_ptr<Proxy> m_proxy;
  std::unique_ptr<engine::InstallReferrerPlugin> m_plugin;
};

/// Asks the store, once per installation, where the install came from, keeps the campaign
/// source and medium of the answer in the settings store and hands them to the event
/// logger's cross-promotion dimension. The question counts as asked only once answered (or
/// answered "not supported"): an unavailable or broken connection asks again next run.
class InstallReferrerTracker final : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InstallReferrerTracker")
 public:
  static constexpr std::string_view kSourceKey = "referrerURLSourceKey";
  static constexpr std::string_view kMediumKey = "referrerURLMediumKey";
  static constexpr std::string_view kDidExecuteKey = "referrerDidExecuteKey";

  InstallReferrerTracker();
  ~InstallReferrerTracker() override;

  /// The stored texts, empty when absent.
  static std::string InstallReferrerSource();
  static std::string InstallReferrerMedium();
  /// Store the text (the store is not saved here).
  static void SetInstallReferrerSource(std::string_view source);
  static void SetInstallReferrerMedium(std::string_view medium);

  /// The text between the first and second "=" of the first "&"-part holding "utm_source"
  /// (or "utm_medium"); empty when none or without "=". Never URL-decoded.
  static std::string ParseSource(std::string_view referrer);
  static std::string ParseMedium(std::string_view referrer);

  /// Main thread: stores source and medium, saves, and sets the dimension.
  void OnReferrerReceived(const std::string& referrer);

  /// The connection while the tracker runs (tests wait on its answers).
  InstallReferrerConnection* Connection() { return m_connection.get(); }

  template <class V>
  friend void Fields(V&, InstallReferrerTracker&) {}

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Hook();
  void Unhook();
  static void MarkAsked();

  std::unique_ptr<InstallReferrerConnection> m_connection;
};

}  // namespace vantrel::analytics
