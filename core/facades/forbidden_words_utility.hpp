#pragma once

#include <string_view>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// How hard the forbidden-words check looks.
enum class ForbiddenWordsMode { Normal = 0, Strict = 1 };

/// What the online services' forbidden-words manager offers the core.
class IForbiddenWordsChecker {
 public:
  virtual ~IForbiddenWordsChecker() = default;
  /// Replaces the current save record's player name by "Player" when it holds a forbidden
  /// word (saving both save files).
  virtual void CheckForProfanity() = 0;
  /// Whether the text holds a forbidden word.
  virtual bool HasForbiddenWords(std::string_view /*text*/, ForbiddenWordsMode /*mode*/) const { return false; }
};

/// The player-name filter facade. Forwards to the registered manager; while none is
/// registered it does nothing and finds no forbidden word.
class ForbiddenWordsUtility {
 public:
  /// The online services register their manager; null unregisters it.
  static void Register(IForbiddenWordsChecker* checker) { s_checker = checker; }
  /// Unregisters the checker only when it is the registered one (a manager that goes must
  /// not unregister its successor).
  static void UnregisterIf(const IForbiddenWordsChecker* checker) {
    if (s_checker == checker) s_checker = nullptr;
  }

  static void CheckForProfanity() {
    if (s_checker) s_checker->CheckForProfanity();
  }
  static bool HasForbiddenWords(std::string_view text, ForbiddenWordsMode mode) {
    return s_checker && s_checker->HasForbiddenWords(text, mode);
  }

 private:
  static inline engine::StaticSlot<IForbiddenWordsChecker*> s_checker;
};

}  // namespace yolkrise
