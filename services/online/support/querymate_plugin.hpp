#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {
class World;
}

namespace vantrel::querymate {

class QuerymateReceiver;

/// The game's side of the maker's support-chat plug-in ("com.vantrel.querymate.Querymate").
/// Every call but `Init` needs `Init` first: before it, the call logs
/// "QuerymatePlugin.<operation> failed! Please run after the QuerymatePlugin.init method!" and
/// does nothing. A call the plug-in throws on is logged and dropped, so support can never
/// take the game down.
class QuerymatePlugin {
 public:
  static constexpr std::string_view kClass = "com.vantrel.querymate.Querymate";
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  /// Makes the "QuerymateReceiver" object (kept across scenes) and starts the chat for the
  /// player.
  static void Init(engine::World& world, std::string_view userName);
  static bool IsInit() { return s_init; }
  static void SetUsername(std::string_view userName);
  static void SetInitMessage(std::string_view first, std::string_view second);
  /// Opens the chat; `onOpen` runs once when the game next comes back to the front, and is
  /// kept even when the call itself fails.
  static void OpenQuerymate(std::function<void()> onOpen = {});
  static void EnableShakeScreenshot(bool enabled);
  /// Whether the game was opened by tapping a support-chat notification.
  static bool IsTapRemoteNotification();
  static void EnableFAQ(bool enabled);
  static void TagEvent(std::string_view name, const std::optional<Attributes>& attributes);
  static void TagPurchased(std::string_view first, std::string_view second, std::string_view third,
                           std::string_view fourth, const std::optional<Attributes>& attributes);
  /// "{}" without attributes, else one JSON object of text members in the given order.
  static std::string GetJsonString(const std::optional<Attributes>& attributes);

  static void Reset();

 private:
  static bool CheckInit(std::string_view operation);
  static bool Call(std::string_view method, const std::vector<engine::AndroidValue>& arguments = {});

  static inline bool s_init = false;
  static inline engine::Ref<QuerymateReceiver> s_receiver;
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace vantrel::querymate
