#pragma once

namespace yolkrise {

/// What the online services' forbidden-words manager offers the core.
class IForbiddenWordsChecker {
 public:
  virtual ~IForbiddenWordsChecker() = default;
  /// Replaces the current save record's player name by "Player" when it holds a forbidden
  /// word (saving both save files).
  virtual void CheckForProfanity() = 0;
};

/// The player-name filter facade. Forwards to the registered manager and does nothing while
/// none is registered.
class ForbiddenWordsUtility {
 public:
  /// The online services register their manager; null unregisters it.
  static void Register(IForbiddenWordsChecker* checker) { s_checker = checker; }

  static void CheckForProfanity() {
    if (s_checker) s_checker->CheckForProfanity();
  }

 private:
  static inline IForbiddenWordsChecker* s_checker = nullptr;
};

}  // namespace yolkrise
