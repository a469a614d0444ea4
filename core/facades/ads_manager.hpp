#pragma once

namespace vantrel::ads {

/// What the advert layer learns of a run for its interstitial rules.
class IAdsLevelTracker {
 public:
  virtual ~IAdsLevelTracker() = default;
  virtual void DidStartLevel() = 0;
  virtual void DidPlayerDie() = 0;
};

/// The advert layer's facade as far as the run calls it; does nothing while no advert
/// layer is registered.
class AdsManager {
 public:
  /// The advert layer registers its tracker; null unregisters it.
  static void Register(IAdsLevelTracker* tracker) { s_tracker = tracker; }

  static void DidStartLevel() {
    if (s_tracker) s_tracker->DidStartLevel();
  }
  static void DidPlayerDie() {
    if (s_tracker) s_tracker->DidPlayerDie();
  }

 private:
  static inline IAdsLevelTracker* s_tracker = nullptr;
};

}  // namespace vantrel::ads
