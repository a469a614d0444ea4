#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine::ui {

class Text;

/// The desktop's stand-in for a native web view laid over the game: a panel inside margins
/// of the screen (in pixels) that shows the address it was asked to load. It answers as a
/// web view does, a frame at a time: "started" when asked to load, "loaded" on the next frame,
/// or a load error when the address cannot be reached (a missing "file://" page, or any
/// address while `SetReachable(false)`). Page-script messages are scripted (`PostMessage`)
/// and reach every web view on its next frame; scripts run in a page are recorded.
class WebView : public Component {
  ENGINE_COMPONENT("WebView")
 public:
  using Callback = std::function<void(const std::string&)>;
  struct Callbacks {
    Callback message;   // a page script posted this text
    Callback error;     // the load failed, with why
    Callback started;   // the load of this address started
    Callback loaded;    // the page at this address loaded
  };

  void Init(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  bool Visible() const { return m_visible; }
  void LoadURL(std::string url);
  void EvaluateJS(std::string script);
  const std::string& Url() const { return m_url; }
  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Right() const { return m_right; }
  int Bottom() const { return m_bottom; }

  /// Whether the network answers; tests switch it off to see load errors.
  static void SetReachable(bool reachable) { s_reachable = reachable; }
  /// A text the page's script sends to the game, delivered to every web view next frame.
  static void PostMessage(std::string text) { s_posted.push_back(std::move(text)); }
  /// Every script run in a page so far.
  static const std::vector<std::string>& Scripts() { return s_scripts; }
  static void Reset();

  template <class V>
  friend void Fields(V&, WebView&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Layout();

  Callbacks m_callbacks;
  std::string m_url;
  bool m_loadPending = false;
  bool m_visible = false;
  int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  std::size_t m_messagesSeen = 0;
  Ref<GameObject> m_panel;
  Ref<GameObject> m_page;
  Ref<Text> m_label;

  static inline bool s_reachable = true;
  static inline std::vector<std::string> s_posted;
  static inline std::vector<std::string> s_scripts;
  // A test's network and page scripts go with the test.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine::ui
