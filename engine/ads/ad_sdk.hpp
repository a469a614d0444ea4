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
/// Where a banner sits; the mediation places it at the bottom centre.
enum class BannerPosition { BottomCentre };
enum class Consent { Undecided, Granted, Revoked };
/// How the stand-in answers a load: an advert, "no fill", or never.
enum class Fill { Fill, NoFill, Silence };

/// A banner's size in density-independent points.
struct BannerSize {
  int width = 320;
  int height = 50;
};
inline constexpr BannerSize kPhoneBanner{320, 50};
inline constexpr BannerSize kTabletBanner{728, 90};

/// What the SDK says of one paid impression: the ad group that served it and the publisher's
/// revenue, which a network may leave out.
struct ImpressionRecord {
  std::string adGroupName;
  std::optional<double> publisherRevenue;
};

/// What one ad unit reports; each may be empty.
struct AdUnitEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> shown;
  /// A loaded advert that could not play.
  std::function<void(const std::string& error)> showFailed;
  std::function<void(const std::string& label, float amount)> rewarded;
  /// The advert was closed (a rewarded one may still report its reward after this).
  std::function<void()> dismissed;
  /// A loaded advert that may no longer be shown.
  std::function<void()> expired;
  std::function<void(const ImpressionRecord& record)> impression;
};

/// The stand-in of the ad-mediation SDK, on the virtual clock (`Update` advances it). It is
/// initialised once, and reports so at its next update; loads answer after `LoadSeconds`
/// as scripted per unit (an advert by default). A shown advert is a full-screen "Test
/// advert" overlay with a countdown and a close control; a rewarded unit pays when the
/// countdown ends, never when closed earlier. When the overlay closes by itself (headless)
/// it ends with the countdown; otherwise it waits for its close control. A banner is a
/// strip along the bottom of the screen. Everything reports on the main thread, from
/// `Update` or the call that caused it. The script can make it misbehave as real networks do:
/// a reward sent after the close, an advert that fails to play or expires, an impression
/// without revenue, a report sent twice.
class AdSdk {
 public:
  static constexpr double kDefaultLoadSeconds = 1.0;
  static constexpr double kCountdownSeconds = 5.0;
  /// The ad group of the stand-in's impressions, and their revenue.
  static constexpr const char* kTestNetwork = "TestNetwork";
  static constexpr double kTestRevenue = 0.001;
  static constexpr const char* kRewardLabel = "Coins";
  static constexpr float kRewardAmount = 1.0f;
  /// The names of the overlays the stand-in shows: a full-screen advert and the banner strip.
  static constexpr const char* kAdvertOverlayName = "TestAdvert";
  static constexpr const char* kBannerOverlayName = "TestBanner";

  AdSdk() = default;
  ~AdSdk();
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;

  // ---- start-up and consent
  void Initialize(SdkConfiguration configuration);
  /// Hears the SDK report that it started; the answer names the subscription.
  int SubscribeInitialized(std::function<void(const std::string& adUnitId)> handler);
  void UnsubscribeInitialized(int subscription);
  bool IsInitialized() const { return m_initialized; }
  int InitializeCalls() const { return m_initializeCalls; }
  const SdkConfiguration& Configuration() const { return m_configuration; }
  void GrantConsent();
  void RevokeConsent();
  Consent CurrentConsent() const { return m_consent; }
  /// Grants and revokes the SDK was told of.
  int ConsentCalls() const { return m_consentCalls; }

  /// The platform's pause state, as the application reports it.
  void SetApplicationPaused(bool paused) { m_applicationPaused = paused; }
  bool IsApplicationPaused() const { return m_applicationPaused; }

  // ---- units
  /// Readies the networks' adapters for the ad units of one kind.
  void LoadAdapters(AdUnitKind kind, const std::vector<std::string>& unitIds);
  /// The units each kind's adapters were loaded for, in the order asked.
  const std::vector<std::string>& AdapterUnits(AdUnitKind kind) const;
  /// Starts loading the unit (again); its events replace those it had.
  void Load(const std::string& unitId, AdUnitKind kind, AdUnitEvents events);
  bool IsReady(const std::string& unitId) const;
  /// How many loads of the unit were asked for.
  int LoadRequests(const std::string& unitId) const;
  /// The unit reports nothing more to whoever loaded it.
  void Unsubscribe(const std::string& unitId);
  /// Shows a loaded interstitial or rewarded unit; `showFailed` when it is not loaded.
  void Show(const std::string& unitId);
  /// Starts loading a banner of that size at that place.
  void RequestBanner(const std::string& unitId, BannerPosition position, BannerSize size, AdUnitEvents events);
  /// The size the unit's banner was asked for (the phone size when none was).
  BannerSize BannerSizeOf(const std::string& unitId) const;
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
  /// A network whose advert still reports ready while it is on screen.
  void SetReadyWhileShowing(bool ready) { m_readyWhileShowing = ready; }
  /// The unit's next show reports that the advert failed to play.
  void SetPlayFailure(const std::string& unitId, std::string error) { m_playFailures[unitId] = std::move(error); }
  /// The unit's impressions report this revenue, or none.
  void SetImpressionRevenue(const std::string& unitId, std::optional<double> revenue) { m_revenues[unitId] = revenue; }
  /// A rewarded advert watched to its end sends its reward this long after its close (on the
  /// virtual clock) instead of before it; none: before the close.
  void SetRewardAfterClose(std::optional<double> seconds) { m_rewardAfterClose = seconds; }
  /// The unit's loaded advert goes stale: it is no longer ready and reports so.
  void Expire(const std::string& unitId);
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
    int loadRequests = 0;
    BannerSize bannerSize = kPhoneBanner;
    ui::SystemOverlay banner;
  };
  struct LateReward {
    std::string unitId;
    double left = 0.0;
  };
  Unit* Find(const std::string& unitId);
  const Unit* Find(const std::string& unitId) const;
  World* OverlayWorld() const;
  // The screen keeps a banner's strip free while any banner shows.
  void ReserveBannerStrip() const;
  void AnswerLoad(const std::string& unitId);
  void DrawBanner(Unit& unit);
  // Lays the banners out again when the screen changed size.
  void FollowScreenSize();
  void PayLateRewards(double deltaTime);
  void Reward(const std::string& unitId);
  ImpressionRecord ImpressionOf(const std::string& unitId) const;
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
  std::map<int, std::function<void(const std::string&)>> m_initializedHandlers;
  int m_nextSubscription = 0;
  bool m_readyWhileShowing = false;
  Consent m_consent = Consent::Undecided;
  int m_consentCalls = 0;

  std::map<std::string, Unit> m_units;
  std::map<std::string, Fill> m_fills;
  std::map<std::string, std::string> m_playFailures;
  std::map<std::string, std::optional<double>> m_revenues;
  std::map<AdUnitKind, std::vector<std::string>> m_adapterUnits;
  std::optional<double> m_rewardAfterClose;
  std::vector<LateReward> m_lateRewards;
  bool m_applicationPaused = false;
  int m_bannerScreenWidth = 0, m_bannerScreenHeight = 0;
  double m_loadSeconds = kDefaultLoadSeconds;
  double m_countdownSeconds = kCountdownSeconds;
  bool m_duplicateReports = false;
  std::optional<bool> m_closesByItself;
  World* m_world = nullptr;

  std::string m_showing;  // the unit on screen
  double m_countdown = 0.0;
  bool m_rewardPaid = false;
  bool m_rewardEarned = false;  // watched to the end, the reward still to send after the close
  ui::SystemOverlay m_advert;
  Ref<ui::Text> m_countdownLabel;
};

}  // namespace engine::ads
