#pragma once

namespace yolkrise {

/// The interior rooms' opt-in flag: set while the title's interior-rooms opt-in popup is up
/// (its close clears it); the skin-unlock popups wait while it is set.
class InteriorUtility {
 public:
  static bool IsOptInShowing() { return s_optInShowing; }
  static void SetOptInShowing(bool showing) { s_optInShowing = showing; }

 private:
  static inline bool s_optInShowing = false;
};

}  // namespace yolkrise
