#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The device token cloud messaging last reported, kept in the settings store under
/// "FirebaseDeviceToken" (saved at once), so that launches register it before the SDK
/// reports again.
class LanternhubDeviceToken {
 public:
  static constexpr std::string_view kSettingsKey = "FirebaseDeviceToken";
  static std::string Get();
  static void Set(std::string_view token);
};

/// The segment data a device registration carries, all texts, in the order they are sent.
struct LanternhubUserProperties {
  std::string CoinCountBucket;
  std::string DaysOfPlayingDimension;
  std::string FlightDimension;
  std::string LastEventGamePlayed;
  std::string Last_DidOptInRemindMe = "False";

  /// The values of this moment.
  static LanternhubUserProperties Current();
};

/// One device registration, in the order its members are sent.
struct LanternhubRegisterData {
  std::string platform = "ANDROID";
  std::string companyFirebaseProjectId = "8_vjdckjjm";
  std::string deviceToken;
  std::string packageName;
  std::string locale;
  std::string appVersion;
  std::string timeZone;
  LanternhubUserProperties userProperties;
  std::string country;
  std::string hash;

  /// Compact JSON, members in order, `userProperties` nested. Text that is not UTF-8 (a
  /// token is outside input) is written with replacement characters.
  std::string ToJson() const;
  static std::string UserPropertiesJson(const LanternhubUserProperties& properties);
  /// MD5 (lower-case hex) of the members named alphabetically, the compact JSON of
  /// `userProperties`, then the registration key.
  static std::string RegisterHashString(const LanternhubRegisterData& data, std::string_view registrationKey);
};

/// Registers the device's cloud-messaging token with the maker's backend: a signed JSON
/// record posted to "/api/deviceToken/registerOrUpdateDeviceToken" of the "DeviceToken"
/// endpoint of the deployment settings (`BackendSettings`), whose "SigningKey" (32 lower-case
/// hexadecimal digits) is the registration key: it signs the record and is never sent or
/// logged. Registers itself with `LanternhubService`; the token's arrival, the launch, the
/// return from multitasking and every configuration update ask for a registration.
///
/// One registration is on its way at a time, each limited to 30 seconds; asked again
/// meanwhile, the latest record waits and goes when the one on its way has answered, so the
/// backend ends with the newest. No token (or only white space), no registration.
class LanternhubAPIManagerComponent : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("LanternhubAPIManagerComponent")
 public:
  static constexpr std::string_view kEndpointName = "DeviceToken";
  static constexpr std::string_view kPath = "api/deviceToken/registerOrUpdateDeviceToken";
  static constexpr double kTimeoutSeconds = 30.0;

  engine::Routine InitialiseComponent() override;
  void RegisterDeviceToken();

  /// The record that would be sent now for this token (its hash not set).
  static LanternhubRegisterData BuildRegisterData(const std::string& token);
  /// The device's system language as the engine names languages ("English", "Portuguese").
  static std::string LocaleName(std::string_view languageCode);

  bool IsSending() const { return m_sending; }
  bool HasWaiting() const { return m_waiting.has_value(); }

  template <class V>
  friend void Fields(V&, LanternhubAPIManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  struct Registration {
    std::string body;
    std::string token;
  };
  void Send(Registration registration);
  void Answered(const std::string& reply, const std::string& error);
  bool m_sending = false;
  std::optional<Registration> m_waiting;
  std::string m_sentToken;
  bool m_reportedUnset = false;
};

}  // namespace yolkrise
