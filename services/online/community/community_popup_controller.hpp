#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_events/server_availability_message.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/web_view.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace vantrel::server_availability {
class ServerAvailabilityManager;
}

namespace yolkrise {

/// The video being watched inside the community page, with when it was opened (seconds of
/// the game's real-time clock, which no change of the device's clock moves).
struct WatchedVideoRecord {
  std::string VideoId;
  double OpenedAt = 0.0;
};

/// The "CommunityPage" popup: the maker's community page in a web view over a rectangle of
/// the popup. While it is open the music pauses, the video site's reachability is watched
/// (the no-internet icon covers the page while it cannot be reached), and analytics learn how
/// long the popup stayed open and how long each video opened inside it was watched.
///
/// The page address is remote configuration (`CommunityPageURL`): an "https" address is
/// loaded as it is; a relative path names a page shipped in the streaming assets, copied with
/// its ".jpg" and ".js" companions into the data folder and opened from there, and only when
/// it stays inside those folders. Any other address (plain "http", "javascript:", a path out
/// of the folder) is refused, logged. Page-script messages are outside input: they only ever
/// name the address the page shows.
class CommunityPopupController : public BasePopupController {
  ENGINE_COMPONENT("CommunityPopupController")
 public:
  static constexpr const char* kPopupName = "CommunityPage";
  static constexpr const char* kWebViewObjectName = "WebViewObject";
  static constexpr std::string_view kVideoSiteDomain = "youtube.com";
  static constexpr std::string_view kVideoShortLinkDomain = "youtu.be";

  static CommunityPopupController* Current() { return s_current; }

  void HandlePopupShow();
  void HandlePopupClose();
  void OnCloseButtonPressed() { HandlePopupClose(); }
  void OnBackButtonPressed() { HandlePopupClose(); }
  void ShowUrlInWebView();
  void HideWebView();
  bool IsOpen() const { return m_open; }
  engine::ui::WebView* WebView() const { return m_webView.Get(); }
  const WatchedVideoRecord& Watched() const { return m_watched; }

  /// The address the web view loads for a configured page address: the decoded "https"
  /// address, or the "file://" address of a shipped page once copied; nothing when refused.
  static std::optional<std::string> PageAddress(std::string_view configured);
  /// The video id ("v") of an address of the video site; empty for any other address.
  static std::string VideoIdOf(std::string_view url);

  template <class V>
  friend void Fields(V& v, CommunityPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_WebViewRectTransform", c.m_webViewRect);
    v("noInternetIcon", c.m_noInternetIcon);
    v("loadingObject", c.m_loadingObject);
    v("_ReachabilityUrl", c.m_reachabilityUrl);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// Keeps the web view over its rectangle while the popup grows in and the window resizes.
  void LateUpdate() override;

 private:
  void LoadPage();
  void PlaceWebView(engine::ui::WebView& view) const;
  void TrackUrl(const std::string& url);
  void FinishWatchedVideo();
  void HandleAvailability(const vantrel::runtime::ServerAvailabilityMessage& message);
  void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  double Now() const;

  engine::Ref<engine::ui::RectTransform> m_webViewRect;
  engine::Ref<engine::GameObject> m_noInternetIcon;
  engine::Ref<engine::GameObject> m_loadingObject;
  std::string m_reachabilityUrl = "https://www.youtube.com";
  std::string m_pageUrl;
  engine::Ref<engine::ui::WebView> m_webView;
  engine::Ref<vantrel::server_availability::ServerAvailabilityManager> m_availability;
  WatchedVideoRecord m_watched;
  double m_openedAt = 0.0;
  bool m_open = false;
  int m_showListener = 0;
  bool m_observing = false;

  static inline engine::StaticSlot<CommunityPopupController*> s_current{nullptr};
};

}  // namespace yolkrise
