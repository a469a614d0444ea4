#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// The support-chat plug-in.
class ISupportChat {
 public:
  virtual ~ISupportChat() = default;
  /// Whether the application was opened by tapping a support-chat notification.
  virtual bool IsTapRemoteNotification() const = 0;
  virtual void OpenQuerymate() = 0;
};

/// The support-chat facade; answers false and opens nothing while no plug-in is registered.
class QuerymatePlugin {
 public:
  /// The plug-in registers itself once initialised; null unregisters it.
  static void Register(ISupportChat* chat) { s_chat = chat; }
  static bool IsTapRemoteNotification() { return s_chat && s_chat->IsTapRemoteNotification(); }
  static void OpenQuerymate() {
    if (s_chat) s_chat->OpenQuerymate();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISupportChat*> s_chat;
};

}  // namespace yolkrise
