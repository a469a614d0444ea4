#pragma once

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The support e-mail composer.
class ISupportMail {
 public:
  virtual ~ISupportMail() = default;
  /// Hands a pre-filled support e-mail to the device's mail application.
  virtual void ShowEmail() = 0;
};

/// The support e-mail facade; sends nothing while no composer is registered.
class SupportMail {
 public:
  /// The online layer registers its composer; null unregisters it.
  static void Register(ISupportMail* mail) { s_mail = mail; }
  static bool IsRegistered() { return s_mail != nullptr; }
  static void ShowEmail() {
    if (s_mail) s_mail->ShowEmail();
  }

 private:
  static inline engine::StaticSlot<ISupportMail*> s_mail;
};

}  // namespace yolkrise
