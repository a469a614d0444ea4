/*
 * Runs the community page popup from show to close. The popup's visibility drives HandlePopupShow
 * and HandlePopupClose, with m_open making each run once per opening. Showing resolves the page
 * address, builds a fresh web view, and starts the reachability check and its observer; closing
 * undoes these and reports the time open. In between, the web view's callbacks feed addresses to
 * TrackUrl, which keeps at most one watched video at a time, and FinishWatchedVideo reports it
 * when the page moves on, fails or closes.
 */
#include "services/online/community/community_popup_controller.hpp"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/sound_service.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/io/file_io.hpp"
#include "engine/io/safe_path.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/ui/popup.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/online/backend/server_availability_manager.hpp"

namespace yolkrise {

namespace {

using AvailabilityObserver = vantrel::observing::Observer<vantrel::runtime::ServerAvailabilityMessage>;

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kShippedPageExtension = ".html";

// Posts "ua=" and the browser's user agent, then every change of the page's location.
constexpr const char* kUserAgentScript = "window.vuplex && window.vuplex.postMessage('ua=' + navigator.userAgent);";
// A page can change its address without a new load, so each change of the document compares the
// address with the last one seen and posts only when they differ.
constexpr const char* kLocationScript =
    "(function(){var last=location.href;new MutationObserver(function(){if(location.href!==last){last=location.href;"
    "window.vuplex&&window.vuplex.postMessage(location.href);}}).observe(document,{subtree:true,childList:true});})();";

// Copies one shipped file into the data folder under the same relative name; whether it is there.
bool CopyShippedFile(const std::string& relative) {
  std::string error;
  const std::optional<std::string> bytes = engine::ReadWholeFile(engine::Paths::StreamingAssetsPath() / relative, &error);
  if (!bytes) {
    engine::Log::Warning(fmt::format("Community page: the shipped file \"{}\" is missing {}", relative, error));
    return false;
  }
  const std::filesystem::path target = engine::Paths::PersistentDataPath() / relative;
  std::error_code made;
  std::filesystem::create_directories(target.parent_path(), made);
  if (const engine::FileResult written = engine::WriteFileAtomically(target, *bytes); !written) {
    engine::Log::Error(fmt::format("Community page: \"{}\" not copied: {}", relative, written.error));
    return false;
  }
  return true;
}

// Escapes spaces only, for the file address: "my page.html" becomes "my%20page.html".
std::string WithBlanksEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == ' ')
      escaped += "%20";
    else
      escaped += c;
  }
  return escaped;
}

// Whole seconds since a moment of the game's clock; the clock adds frame times, so a span of
// whole seconds may read a hair short of its value.
std::int32_t WholeSecondsSince(double start, double now) {
  // The small addition makes a span read as 4.9999999 count as 5, while 4.5 still gives 4. A start
  // later than now counts as 0.
  return static_cast<std::int32_t>(std::floor(std::max(0.0, now - start) + 1e-6));
}

}  // namespace

void CommunityPopupController::Awake() {
  BasePopupController::Awake();
  s_current = this;
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) m_pageUrl = config->GameConfig.CommunityPageURL;
  SetShown(m_noInternetIcon, false);
  m_availability = GetGameObject().AddComponent<vantrel::server_availability::ServerAvailabilityManager>();
  if (engine::ui::Popup* popup = Popup()) {
    m_showListener = popup->VisibilityChanged().AddListener([this](float visibility) {
      const engine::ui::Popup* shown = Popup();
      // A popup on its way out can still have a visibility above 0, so IsShowing is asked as well;
      // otherwise the closing popup would be opened again.
      if (!m_open && visibility > 0.0f && shown && shown->IsShowing()) HandlePopupShow();
      // Hidden by its own close control: the closing work still runs, once.
      if (m_open && visibility <= 0.0f && shown && !shown->IsShowing()) HandlePopupClose();
    });
  }
}

void CommunityPopupController::OnDestroy() {
  // The observer and the listener are both bound to this object, so they must be gone before it
  // is.
  if (m_observing) vantrel::observing::ObserverHub::RemoveObserver(AvailabilityObserver::Bind<&CommunityPopupController::HandleAvailability>(this));
  if (engine::ui::Popup* popup = Popup()) popup->VisibilityChanged().RemoveListener(m_showListener);
  // Another controller may have taken the slot in its own Awake; then its entry is left alone.
  if (s_current == this) s_current = nullptr;
  BasePopupController::OnDestroy();
}

void CommunityPopupController::LateUpdate() {
  if (engine::ui::WebView* view = m_webView.Get()) PlaceWebView(*view);
}

double CommunityPopupController::Now() const { return GetGameObject().GetWorld().GetTime().RealtimeSinceStartup(); }

void CommunityPopupController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  // A reference that is unset or whose object is gone is skipped.
  if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

std::optional<std::string> CommunityPopupController::PageAddress(std::string_view configured) {
  // Decoded before the checks, so they judge the same text that is later loaded or copied: an
  // encoded ".." reaches the path check as "..".
  const std::string decoded = engine::UrlOpener::PercentDecode(configured);
  // Anything that begins with "http" is judged as a web address and does not reach the
  // shipped-page branch.
  if (decoded.rfind("http", 0) == 0) {
    if (decoded.rfind(kHttps, 0) == 0 && decoded.size() > kHttps.size()) return decoded;
    engine::Log::Error(fmt::format("Community page: \"{}\" refused: only https pages are opened", decoded));
    return std::nullopt;
  }
  // The name must be longer than the extension, so ".html" alone is refused; the length test also
  // keeps the subtraction below from wrapping.
  const bool html = decoded.size() > kShippedPageExtension.size() &&
                    decoded.compare(decoded.size() - kShippedPageExtension.size(), kShippedPageExtension.size(),
                                    kShippedPageExtension) == 0;
  if (!html || !engine::IsContainedRelativePath(decoded)) {
    engine::Log::Error(
        fmt::format("Community page: \"{}\" refused: neither an https page nor a shipped page inside its folder", decoded));
    return std::nullopt;
  }
  // "help/index.html" gives the stem "help/index" and so the companions "help/index.jpg" and
  // "help/index.js". A companion that cannot be copied is only logged; the page itself must be
  // copied for an address to be returned.
  const std::string stem = decoded.substr(0, decoded.size() - kShippedPageExtension.size());
  CopyShippedFile(stem + ".jpg");
  CopyShippedFile(stem + ".js");
  if (!CopyShippedFile(decoded)) return std::nullopt;
  return "file://" + WithBlanksEscaped((engine::Paths::PersistentDataPath() / decoded).string());
}

std::string CommunityPopupController::VideoIdOf(std::string_view url) {
  if (url.find(kVideoSiteDomain) == std::string_view::npos && url.find(kVideoShortLinkDomain) == std::string_view::npos)
    return {};
  const std::size_t query = url.find('?');
  if (query == std::string_view::npos) return {};
  std::string_view rest = url.substr(query + 1);
  // The fragment is cut off first so that it cannot end up in the id. From "watch?t=5&v=ab1#c" the
  // loop sees "t=5", skips it, then takes "ab1" from "v=ab1".
  if (const std::size_t fragment = rest.find('#'); fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  while (!rest.empty()) {
    const std::size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    if (pair.rfind("v=", 0) == 0) return engine::UrlOpener::PercentDecode(pair.substr(2));
    // The last pair has no "&" after it. Without this break, npos + 1 would wrap to 0 and the loop
    // would read the same text for ever.
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return {};
}

void CommunityPopupController::HandlePopupShow() {
  if (m_open) return;
  m_open = true;
  LoadPage();
  SetShown(m_loadingObject, true);
  SetShown(m_noInternetIcon, false);
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleCommunityPage(true, 0);
  m_openedAt = Now();
  if (auto* availability = m_availability.Get()) availability->CheckServerAvailability(m_reachabilityUrl);
  // Keeps the observer registered once; the close and OnDestroy rely on the same flag to remove
  // it.
  if (!m_observing) {
    vantrel::observing::ObserverHub::AddObserver(AvailabilityObserver::Bind<&CommunityPopupController::HandleAvailability>(this));
    m_observing = true;
  }
  SoundService::PauseBGM();
}

void CommunityPopupController::ShowUrlInWebView() { LoadPage(); }

void CommunityPopupController::HideWebView() {
  if (engine::ui::WebView* view = m_webView.Get()) GetGameObject().GetWorld().Destroy(&view->GetGameObject());
  // Emptied at once, so LateUpdate and the callbacks find no view until LoadPage makes the next
  // one.
  m_webView = nullptr;
}

void CommunityPopupController::PlaceWebView(engine::ui::WebView& view) const {
  const engine::ui::RectTransform* rect = m_webViewRect.Get();
  if (!rect) return;
  const engine::Rect area = rect->ScreenRect();  // pixels, bottom-left origin
  // Converts the rectangle to distances from the screen's edges. On a 1000 x 800 screen, an area
  // 600 wide and 400 high with y = 100 has centreY 300, so d = 100, side = 200 and vertical = 200:
  // the margins are 200 at each side, 300 at the top and 100 at the bottom. The area's x is not
  // read; equal side margins centre the view.
  const int halfW = engine::Screen::Width() / 2, halfH = engine::Screen::Height() / 2;
  const double centreY = area.y + area.height * 0.5;
  const int d = static_cast<int>(halfH - centreY);
  const int side = static_cast<int>(halfW - area.width / 2.0);
  const int vertical = static_cast<int>(halfH - area.height / 2.0);
  view.SetMargins(side, d + vertical, side, vertical - d);
}

void CommunityPopupController::LoadPage() {
  // The old view goes first, so repeated loads do not stack web views under the popup.
  HideWebView();
  const std::optional<std::string> address = PageAddress(m_pageUrl);
  engine::GameObject& object = GetGameObject().GetWorld().CreateGameObject(kWebViewObjectName, &GetGameObject().GetTransform());
  auto& view = object.AddComponent<engine::ui::WebView>();
  m_webView = view;
  // The callbacks hold a reference rather than `this`, and each checks it, because a web view
  // event may come after the controller is gone.
  engine::Ref<CommunityPopupController> self(this);
  view.Init({
      [self](const std::string& message) {
        if (CommunityPopupController* c = self.Get()) {
          // The user agent message starts with "ua=", so TrackUrl ignores it; only posted
          // addresses count.
          c->TrackUrl(message);
          c->SetShown(c->m_noInternetIcon, false);
        }
      },
      [self](const std::string&) {
        if (CommunityPopupController* c = self.Get()) {
          c->FinishWatchedVideo();
          c->SetShown(c->m_loadingObject, false);
          c->SetShown(c->m_noInternetIcon, true);
        }
      },
      [self](const std::string&) {
        if (CommunityPopupController* c = self.Get()) c->FinishWatchedVideo();
      },
      [self](const std::string& url) {
        CommunityPopupController* c = self.Get();
        if (!c) return;
        c->SetShown(c->m_noInternetIcon, false);
        c->TrackUrl(url);
        // Both scripts are run again after each load, since a new document does not keep the
        // observer set up in the one before.
        if (engine::ui::WebView* loaded = c->m_webView.Get()) {
          loaded->SetVisibility(true);
          loaded->EvaluateJS(kUserAgentScript);
          loaded->EvaluateJS(kLocationScript);
        }
        c->SetShown(c->m_loadingObject, false);
      },
  });
  // Placed before loading, so the view does not wait for the next LateUpdate to get its margins.
  PlaceWebView(view);
  if (!address) {
    // A refused address shows nothing but the no-internet icon: there is no page to show.
    SetShown(m_loadingObject, false);
    SetShown(m_noInternetIcon, true);
    return;
  }
  view.LoadURL(*address);
}

void CommunityPopupController::TrackUrl(const std::string& url) {
  if (url.rfind("http", 0) != 0) return;
  // Ends the previous video before looking at the new address, so going from one video to another
  // reports the first, and going to a page without a video ends the watch too.
  FinishWatchedVideo();
  const std::string videoId = VideoIdOf(url);
  if (videoId.empty()) return;
  m_watched = {videoId, Now()};
  engine::Log::Info(fmt::format("VideoID:{}", videoId));
}

void CommunityPopupController::FinishWatchedVideo() {
  // With no video being watched there is nothing to report. The record is emptied at the end, so
  // the several callers can overlap without reporting a video twice.
  if (m_watched.VideoId.empty()) return;
  const std::int32_t seconds = WholeSecondsSince(m_watched.OpenedAt, Now());
  engine::Log::Info(fmt::format("Community page: video \"{}\" watched {} s", m_watched.VideoId, seconds));
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleCommunityVideoWatched(m_watched.VideoId, seconds);
  m_watched = {};
}

void CommunityPopupController::HandleAvailability(const vantrel::runtime::ServerAvailabilityMessage& message) {
  const auto* availability = m_availability.Get();
  // Messages for other addresses can arrive here too; only the address this popup is checking may
  // change what it shows.
  if (!m_open || !availability || message.Url != availability->Url()) return;
  const bool available = message.IsAvailable;
  // A dead start overrules a message that says available: the view stays hidden and the
  // no-internet icon is shown.
  const bool dead = availability->IsDeadStart();
  if (engine::ui::WebView* view = m_webView.Get()) view->SetVisibility(available && !dead);
  SetShown(m_noInternetIcon, !available || dead);
  SetShown(m_loadingObject, available && !dead);
}

void CommunityPopupController::HandlePopupClose() {
  if (!m_open) return;
  // Cleared before the work below, because hiding the popup at the end can raise the visibility
  // listener, which would otherwise start the close again.
  m_open = false;
  HideWebView();
  const std::int32_t seconds = WholeSecondsSince(m_openedAt, Now());
  engine::Log::Info(fmt::format("Community page: closed after {} s", seconds));
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleCommunityPage(false, seconds);
  // Must come before the next opening resets the page, so the video's time ends with the popup and
  // not at a later load.
  FinishWatchedVideo();
  if (auto* availability = m_availability.Get()) availability->StopCheckingServerAvailability();
  if (m_observing) {
    vantrel::observing::ObserverHub::RemoveObserver(AvailabilityObserver::Bind<&CommunityPopupController::HandleAvailability>(this));
    m_observing = false;
  }
  // Matches the pause made on showing; the m_open checks keep the two in pairs when a close is
  // asked for twice.
  SoundService::UnpauseBGM();
  PopupService::HidePopupWithName(kPopupName, false);
}

}  // namespace yolkrise
