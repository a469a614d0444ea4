/*
 * Forwards support-chat calls to the native plug-in as static calls with text and bool arguments.
 * Init provides the receiver object, checks that the plug-in is there and sets s_init; the later
 * calls test that flag through CheckInit, and an AndroidBridgeError becomes a log line and false.
 * The callback of OpenQuerymate stays with the receiver and does not go to the plug-in. Reset
 * clears the flag and the receiver reference.
 */
#include "services/online/support/querymate_plugin.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/facades/app_info.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/desktop_social_plugins.hpp"
#include "services/online/support/querymate_receiver.hpp"

namespace vantrel::querymate {

namespace {

// A JSON string; bytes that are no UTF-8 become the replacement character, never a throw.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void QuerymatePlugin::Reset() {
  s_init = false;
  s_receiver = nullptr;
}

bool QuerymatePlugin::CheckInit(std::string_view operation) {
  if (s_init) return true;
  engine::Log::Error(
      fmt::format("QuerymatePlugin.{} failed! Please run after the QuerymatePlugin.init method!", operation));
  return false;
}

bool QuerymatePlugin::Call(std::string_view method, const std::vector<engine::AndroidValue>& arguments) {
  try {
    engine::AndroidBridge::CallStatic(kClass, method, arguments);
    return true;
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(fmt::format("QuerymatePlugin: {} failed: {}", method, error.what()));
    return false;
  }
}

void QuerymatePlugin::Init(engine::World& world, std::string_view userName) {
  // A receiver already there is used again, so a second Init adds no second object.
  if (!QuerymateReceiver::Instance()) {
    engine::GameObject& object = world.CreateGameObject(QuerymateReceiver::kObjectName);
    object.AddComponent<QuerymateReceiver>();
  }
  s_receiver = QuerymateReceiver::Instance();
  engine::DesktopSocialPlugins::EnsureInstalled(kClass);
  if (!engine::AndroidBridge::HasPlugin(kClass)) {
    engine::Log::Error("QuerymatePlugin: the support chat is not on this device");
    return;
  }
  // The flag says that the plug-in was found; a failed engineInit is logged and leaves it set.
  s_init = true;
  Call("engineInit", {std::string(AppInfo::kApplicationId), std::string(userName)});
}

void QuerymatePlugin::SetUsername(std::string_view userName) {
  if (CheckInit("setUsername")) Call("setUsername", {std::string(userName)});
}

void QuerymatePlugin::SetInitMessage(std::string_view first, std::string_view second) {
  if (CheckInit("setInitMessage")) Call("setInitMessage", {std::string(first), std::string(second)});
}

void QuerymatePlugin::OpenQuerymate(std::function<void()> onOpen) {
  // An empty callback is not passed on, so it cannot replace one still waiting.
  if (onOpen)
    if (QuerymateReceiver* receiver = s_receiver.Get()) receiver->OnOpenQuerymate(std::move(onOpen));
  if (CheckInit("openQuerymate")) Call("openQuerymate");
}

void QuerymatePlugin::EnableShakeScreenshot(bool enabled) {
  // The first string only goes to the log; the second is the method name the plug-in is called by,
  // and the two differ here.
  if (CheckInit("enableShakeScreenshot")) Call("enableShakePopup", {enabled});
}

bool QuerymatePlugin::IsTapRemoteNotification() {
  if (!CheckInit("isTapRemoteNotification")) return false;
  try {
    // Calls the bridge directly because Call reports only success and drops the value. An answer
    // that is no bool reads as false.
    const engine::AndroidValue answer = engine::AndroidBridge::CallStatic(kClass, "isTapEngineNotification");
    const bool* tapped = std::get_if<bool>(&answer);
    return tapped && *tapped;
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(fmt::format("QuerymatePlugin: isTapEngineNotification failed: {}", error.what()));
    return false;
  }
}

void QuerymatePlugin::EnableFAQ(bool enabled) {
  if (CheckInit("enableFAQ")) Call("enableFAQ", {enabled});
}

void QuerymatePlugin::TagEvent(std::string_view name, const std::optional<Attributes>& attributes) {
  if (CheckInit("tagEvent")) Call("engineTagEvent", {std::string(name), GetJsonString(attributes)});
}

void QuerymatePlugin::TagPurchased(std::string_view first, std::string_view second, std::string_view third,
                                   std::string_view fourth, const std::optional<Attributes>& attributes) {
  if (CheckInit("tagPurchased"))
    Call("engineTagPurchased", {std::string(first), std::string(second), std::string(third), std::string(fourth),
                                GetJsonString(attributes)});
}

// The pairs ("level", "3") and ("mode", "a") give {"level":"3","mode":"a"}: numbers stay quoted
// text, and a repeated key is written twice. An empty list gives {} as well.
std::string QuerymatePlugin::GetJsonString(const std::optional<Attributes>& attributes) {
  if (!attributes) return "{}";
  std::string json = "{";
  bool first = true;
  for (const auto& [key, value] : *attributes) {
    if (!first) json += ',';
    first = false;
    json += Quoted(key) + ":" + Quoted(value);
  }
  return json + "}";
}

}  // namespace vantrel::querymate
