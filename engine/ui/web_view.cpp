/*
 * Shows a page's address as text on a flat panel and plays its loading out over frames. `LoadURL`
 * stores the address and reports the start; the next `Update` decides between the loaded and the
 * error callback. Posted messages and recorded scripts sit in static lists shared by the views,
 * and each view walks the messages with an index of its own. Margins and visibility are stored
 * before they are applied, so values set ahead of `Awake` take effect once it has built the panel.
 */
#include "engine/ui/web_view.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kWebViewSortingOrder = 5000;  // a native view lies over the whole game

// A "file://" address's path, with "%20" back to blanks.
std::filesystem::path WebViewFilePath(std::string_view url) {
  const std::string_view encoded = url.substr(kFileScheme.size());
  std::string path;
  path.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    // Near the end `substr` returns fewer than three characters, which cannot match, so nothing is
    // read past the text.
    if (encoded.substr(i, 3) == "%20") {
      path += ' ';
      i += 2;
    } else {
      path += encoded[i];
    }
  }
  return path;
}

}  // namespace

void WebView::Reset() {
  s_reachable = true;
  s_posted.clear();
  s_scripts.clear();
}

void WebView::Awake() {
  // With three messages already posted the index starts at 3, and the first one delivered is the
  // fourth.
  m_messagesSeen = s_posted.size();
  // A root canvas of its own: a native view lies over the screen, in screen pixels, whatever
  // the canvas of the object that asked for it.
  GameObject& panel = GetGameObject().GetWorld().CreateGameObject("WebViewPanel");
  auto& rect = panel.AddComponent<RectTransform>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  auto& canvas = panel.AddComponent<Canvas>();
  canvas.SetSortingOrder(kWebViewSortingOrder);
  canvas.SetReferenceResolution({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
  canvas.SetCoversReservedStrip(true);
  GameObject& page = GetGameObject().GetWorld().CreateGameObject("Page", &panel.GetTransform());
  page.AddComponent<RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  page.AddComponent<Image>().SetColor(Color{0.97f, 0.97f, 0.98f, 1.0f});
  GameObject& label = GetGameObject().GetWorld().CreateGameObject("Address", &page.GetTransform());
  auto& labelRect = label.AddComponent<RectTransform>();
  labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect.SetSizeDelta({-40.0f, -40.0f});
  auto& text = label.AddComponent<Text>();
  text.SetFontSize(28);
  text.SetColor(Color{0.15f, 0.2f, 0.35f, 1.0f});
  text.SetAlignment(TextAlignment::Center);
  text.SetBestFit(true);
  text.SetMinFontSize(12);
  m_panel = panel;
  m_page = page;
  m_label = text;
  panel.SetActive(m_visible);
  Layout();
}

void WebView::OnDestroy() {
  // The panel was created without a parent, so it does not hang below this object and has to be
  // destroyed explicitly.
  if (GameObject* panel = m_panel.Get()) GetGameObject().GetWorld().Destroy(panel);
}

void WebView::OnDisable() {
  // `m_visible` is left alone, so that `OnEnable` can bring back the state last asked for.
  if (GameObject* panel = m_panel.Get()) panel->SetActive(false);
}

void WebView::OnEnable() {
  if (GameObject* panel = m_panel.Get()) panel->SetActive(m_visible);
}

void WebView::Layout() {
  // The root canvas always spans the screen; the page inside it keeps the margins.
  RectTransform* rect = m_page ? m_page->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  // The canvas counts in screen pixels, so the margins are those of the native view.
  rect->SetSizeDelta({-static_cast<float>(m_left + m_right), -static_cast<float>(m_top + m_bottom)});
  // Margins of 100 left and 20 right make the page 120 narrower and move its centre (100 - 20) / 2
  // = 40 to the right; a larger top margin moves it down.
  rect->SetAnchoredPosition({(m_left - m_right) * 0.5f, (m_bottom - m_top) * 0.5f});
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
  m_left = left;
  m_top = top;
  m_right = right;
  m_bottom = bottom;
  Layout();
}

void WebView::SetVisibility(bool visible) {
  m_visible = visible;
  if (GameObject* panel = m_panel.Get()) panel->SetActive(visible);
}

void WebView::LoadURL(std::string url) {
  m_url = std::move(url);
  if (Text* label = m_label.Get()) label->SetText(m_url);
  // One flag serves all requests: a second call before the next `Update` replaces the address, and
  // only that one is answered.
  m_loadPending = true;
  if (m_callbacks.started) m_callbacks.started(m_url);
}

void WebView::EvaluateJS(std::string script) { s_scripts.push_back(std::move(script)); }

void WebView::Update() {
  if (m_loadPending) {
    // Cleared before the callbacks run, so a `LoadURL` made inside one is kept for the next frame.
    m_loadPending = false;
    std::error_code error;
    const bool isFile = m_url.rfind(kFileScheme, 0) == 0;
    // The `error_code` overload returns false on a file system error instead of throwing, so such
    // an error counts as a missing page.
    if (!s_reachable || (isFile && !std::filesystem::is_regular_file(WebViewFilePath(m_url), error))) {
      const std::string why = isFile && s_reachable ? "the page file is missing" : "the network is not reachable";
      Log::Warning(fmt::format("Web view: \"{}\" did not load: {}", m_url, why));
      if (m_callbacks.error) m_callbacks.error(why);
    } else if (m_callbacks.loaded) {
      m_callbacks.loaded(m_url);
    }
  }
  // Messages posted before this view existed are not its page's.
  while (m_messagesSeen < s_posted.size()) {
    // Copied, with the index already moved on, because the callback may post again and make the
    // vector reallocate. The loop rereads the size, so that new message is delivered in the same
    // frame.
    const std::string message = s_posted[m_messagesSeen++];
    if (m_callbacks.message) m_callbacks.message(message);
  }
}

}  // namespace engine::ui
