#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/system_overlay.hpp"

namespace engine {
class World;
}

namespace engine::ads {

/// One advertising network the mediation serves, with its configuration values.
struct MediatedNetwork {
  std::string name;
  /// The SDK's adapter-configuration class, where the network needs one.
  std::string adapterConfigurationClass;
  std::map<std::string, std::string> values;
};

/// What the mediation is initialised with.
struct SdkConfiguration {
  std::string adUnitId;
  std::vector<MediatedNetwork> networks;
};

enum class AdUnitKind { Banner, Interstitial, Rewarded };
enum class Consent { Undecided, Granted, Revoked };
/// How the stand-in answers a load: an advert, "no fill", or never.
enum class Fill { Fill, NoFill, Silence };

/// What one ad unit reports; each may be empty.
struct AdUnitEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> shown;
  std::function<void(const std::string& error)> showFailed;
  std::function<void()> rewarded;
  std::function<void()> dismissed;
  std::function<void(const std::string& network, double revenue)> impression;
};

/// The stand-in of the ad-mediation SDK, on the virtual clock (`Update` advances it). It is
/// initialised once, and reports so at its next update; loads answer after `LoadSeconds`
/// as scripted per unit (an advert by default). A shown advert is a full-screen "Test
/// advert" overlay with a countdown and a close control; a rewarded unit pays when the
/// countdown ends, never when closed earlier. When the overlay closes by itself (headless)
/// it ends with the countdown; otherwise it waits for its close control. A banner is a
/// strip along the bottom of the screen. Everything reports on the main thread, from
/// `Update` or the call that caused it.
class AdSdk {
 public:
  static constexpr double kDefaultLoadSeconds = 1.0;
  static constexpr double kCountdownSeconds = 5.0;
  static constexpr const char* kTestNetwork = "TestNetwork";
  static constexpr double kTestRevenue = 0.001;
  /// The names of the overlays the stand-in shows: a full-screen advert and the banner strip.
  static constexpr const char* kAdvertOverlayName = "TestAdvert";
  static constexpr const char* kBannerOverlayName = "TestBanner";

  AdSdk() = default;
  ~AdSdk();
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;

  // ---- start-up and consent
  void Initialize(SdkConfiguration configuration);
  void SubscribeInitialized(std::function<void(const std::string& adUnitId)> handler);
  bool IsInitialized() const { return m_initialized; }
  int InitializeCalls() const { return m_initializeCalls; }
  const SdkConfiguration& Configuration() const { return m_configuration; }
  void GrantConsent();
  void RevokeConsent();
  Consent CurrentConsent() const { return m_consent; }
  /// Grants and revokes the SDK was told of.
  int ConsentCalls() const { return m_consentCalls; }

  // ---- units
  /// Starts loading the unit (again); its events replace those it had.
  void Load(const std::string& unitId, AdUnitKind kind, AdUnitEvents events);
  bool IsReady(const std::string& unitId) const;
  /// Shows a loaded interstitial or rewarded unit; `showFailed` when it is not loaded.
  void Show(const std::string& unitId);
  /// Shows or hides a loaded banner; a banner shown reports one impression. While one shows
  /// the screen reserves its strip at the bottom, so the game lays out above it.
  void ShowBanner(const std::string& unitId, bool visible);
  bool IsBannerShown(const std::string& unitId) const;
  /// Forgets the unit's advert and takes it off the screen.
  void DestroyAd(const std::string& unitId);
  void Update(double deltaTime);

  // ---- the advert on screen
  bool IsShowingAdvert() const { return !m_showing.empty(); }
  /// Seconds left of the countdown of the advert on screen.
  double CountdownLeft() const { return m_countdown; }
  /// The close control, as a tap on it.
  void PressClose();

  // ---- script
  void SetFill(const std::string& unitId, Fill fill) { m_fills[unitId] = fill; }
  void SetLoadSeconds(double seconds) { m_loadSeconds = seconds; }
  void SetCountdownSeconds(double seconds) { m_countdownSeconds = seconds; }
  /// A misbehaving SDK: every report is sent twice.
  void SetDuplicateReports(bool duplicate) { m_duplicateReports = duplicate; }
  /// Whether an advert closes when its countdown ends; by default it does unless the world
  /// reads a window's events, where a player closes it.
  void SetClosesByItself(bool closes) { m_closesByItself = closes; }
  /// The world the overlays are drawn in; the current one when none is set.
  void SetWorld(World* world) { m_world = world; }

 private:
  enum class State { Idle, Loading, Ready, Showing };
  struct Unit {
    AdUnitKind kind = AdUnitKind::Interstitial;
    AdUnitEvents events;
    State state = State::Idle;
    double waited = 0.0;
    ui::SystemOverlay banner;
  };
  Unit* Find(const std::string& unitId);
  const Unit* Find(const std::string& unitId) const;
  World* OverlayWorld() const;
  // The screen keeps a banner's strip free while any banner shows.
  void ReserveBannerStrip() const;
  void AnswerLoad(const std::string& unitId);
  void OpenAdvertOverlay(const Unit& unit);
  void UpdateAdvert(double deltaTime);
  void CloseAdvert();
  bool ClosesByItself() const;
  template <class F, class... Args>
  void Report(const F& event, const Args&... args) const {
    for (int i = 0; i < (m_duplicateReports ? 2 : 1); ++i)
      if (event) event(args...);
  }

  SdkConfiguration m_configuration;
  int m_initializeCalls = 0;
  bool m_initializePending = false;
  bool m_initialized = false;
  std::vector<std::function<void(const std::string&)>> m_initializedHandlers;
  Consent m_consent = Consent::Undecided;
  int m_consentCalls = 0;

  std::map<std::string, Unit> m_units;
  std::map<std::string, Fill> m_fills;
  double m_loadSeconds = kDefaultLoadSeconds;
  double m_countdownSeconds = kCountdownSeconds;
  bool m_duplicateReports = false;
  std::optional<bool> m_closesByItself;
  World* m_world = nullptr;

  std::string m_showing;  // the unit on screen
  double m_countdown = 0.0;
  bool m_rewardPaid = false;
  ui::SystemOverlay m_advert;
  Ref<ui::Text> m_countdownLabel;
};

}  // namespace engine::ads
