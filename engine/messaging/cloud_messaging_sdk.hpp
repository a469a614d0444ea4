#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/system.hpp"
#include "engine/statics/static_slot.hpp"

namespace engine::messaging {

/// One push message as the cloud-messaging service hands it over: who sent it and its
/// text-to-text data.
struct CloudMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

/// What a listener hears; either may be empty.
struct CloudMessagingEvents {
  std::function<void(const std::string& token)> tokenReceived;
  std::function<void(const CloudMessage& message)> messageReceived;
};

/// The cloud-messaging SDK of the phone. Listeners may be added at any time; nothing reaches
/// them before `Start`. The first `Start` makes the SDK report the device's registration token
/// and then the messages: those that arrived earlier (a tap on a push opened the game) wait
/// for it, the later one by one, in the order they arrived. Later `Start`s do nothing.
/// Events reach the listeners on the main thread, from `Pump` (each frame, by the
/// `CloudMessagingSystem`) or from the call that caused them.
class CloudMessagingSdk {
 public:
  using ListenerId = std::uint32_t;

  virtual ~CloudMessagingSdk();

  ListenerId AddListener(CloudMessagingEvents events);
  void RemoveListener(ListenerId id);
  void Start();
  bool IsStarted() const { return m_started; }
  /// Delivers what has arrived since the last call (main thread).
  void Pump();

  /// The SDK the game uses: the installed one, else a `DesktopCloudMessaging` made on first use.
  static CloudMessagingSdk& Shared();
  /// Installs the SDK `Shared` answers (null goes back to the desktop's).
  static void Install(std::shared_ptr<CloudMessagingSdk> sdk);

 protected:
  CloudMessagingSdk() = default;
  /// The device's token, asked once at the first `Start`; none reports nothing.
  virtual std::optional<std::string> DeviceToken() = 0;
  /// Each event as it reaches the listeners, for the implementation's own record.
  virtual void OnTokenDelivered(const std::string& /*token*/) {}
  virtual void OnMessageDelivered(const CloudMessage& /*message*/) {}
  /// Every `Start`, `first` for the one that started the SDK.
  virtual void OnStart(bool /*first*/) {}
  /// Queues a new token or a message; safe from any thread, delivered by the next `Pump`.
  void Arrive(std::optional<std::string> token, std::optional<CloudMessage> message);
  /// Delivers at once when started (main thread), else holds as `Arrive` does.
  void DeliverNowOrHold(std::optional<std::string> token, std::optional<CloudMessage> message);

 private:
  struct Arrival {
    std::optional<std::string> token;
    std::optional<CloudMessage> message;
  };
  void Deliver(const Arrival& arrival);

  std::vector<std::pair<ListenerId, CloudMessagingEvents>> m_listeners;
  ListenerId m_nextId = 1;
  bool m_started = false;
  std::mutex m_mutex;  // guards m_arrivals
  std::vector<Arrival> m_arrivals;

  static inline StaticSlot<std::shared_ptr<CloudMessagingSdk>> s_shared;
};

/// The desktop's SDK: a token made once at random and kept in "cloud_messaging_token" of the
/// data folder, so every run reports the same one; messages pushed from any thread (a desktop
/// tool, a test) are delivered at the next frame. Every start and every event delivered is one
/// JSON line in "cloud_messaging.jsonl" of the data folder, for example
/// {"event":"message","from":"sender","data":{"CoinReward":"50"}}; the token is written only by
/// its last six characters. A failing write is logged once.
class DesktopCloudMessaging final : public CloudMessagingSdk {
 public:
  static constexpr std::string_view kLogFileName = "cloud_messaging.jsonl";
  static constexpr std::string_view kTokenFileName = "cloud_messaging_token";

  /// A message as the service would push it; safe from any thread.
  void Push(CloudMessage message) { Arrive(std::nullopt, std::move(message)); }
  /// The service rotated the token; safe from any thread.
  void RefreshToken(std::string token);

  static std::filesystem::path LogPath();

 protected:
  std::optional<std::string> DeviceToken() override;
  void OnTokenDelivered(const std::string& token) override;
  void OnMessageDelivered(const CloudMessage& message) override;
  void OnStart(bool first) override;

 private:
  void WriteLine(const std::string& line);
  bool m_writeFailureLogged = false;
};

/// The tests' SDK: the token is scripted (none by default), tokens and messages injected
/// reach the listeners at once once started (held until then), and the starts are counted.
/// Main thread only.
class RecordingCloudMessaging final : public CloudMessagingSdk {
 public:
  void SetDeviceToken(std::optional<std::string> token) { m_token = std::move(token); }
  void InjectToken(std::string token) { DeliverNowOrHold(std::move(token), std::nullopt); }
  void InjectMessage(CloudMessage message) { DeliverNowOrHold(std::nullopt, std::move(message)); }
  /// Every `Start`, also those after the first.
  int StartCalls() const { return m_startCalls; }
  const std::vector<std::string>& DeliveredTokens() const { return m_tokens; }
  std::size_t DeliveredMessages() const { return m_messages; }

 protected:
  std::optional<std::string> DeviceToken() override { return m_token; }
  void OnTokenDelivered(const std::string& token) override { m_tokens.push_back(token); }
  void OnMessageDelivered(const CloudMessage&) override { ++m_messages; }
  void OnStart(bool) override { ++m_startCalls; }

 private:
  std::optional<std::string> m_token;
  int m_startCalls = 0;
  std::vector<std::string> m_tokens;
  std::size_t m_messages = 0;
};

/// Delivers the cloud-messaging events at the start of each frame.
class CloudMessagingSystem final : public System {
 public:
  void OnInput() override { CloudMessagingSdk::Shared().Pump(); }
};

}  // namespace engine::messaging
