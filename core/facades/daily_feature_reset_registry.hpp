#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace yolkrise {

/// A once-a-day gate of the timed features, as the features that use one see it.
class IDailyFeatureReset {
 public:
  virtual ~IDailyFeatureReset() = default;
  /// Not yet collected since the last daily reset.
  virtual bool IsDailyFeatureAvailable() const = 0;
  /// Marks today collected and adds one to the streak.
  virtual void OnDailyFeatureRewardCollected() = 0;
  virtual std::int32_t CurrentStreak() const = 0;
};

/// The daily gates by name ("SKIN_UNLOCKING", "DAYS_OF_PLAYING", ...); the timed features
/// register theirs. A name nobody registered finds none.
class DailyFeatureResetRegistry {
 public:
  static void Register(const std::string& name, IDailyFeatureReset* reset) {
    if (reset) s_resets[name] = reset;
    else s_resets.erase(name);
  }
  static void Unregister(const std::string& name, const IDailyFeatureReset* reset) {
    if (const auto it = s_resets.find(name); it != s_resets.end() && it->second == reset) s_resets.erase(it);
  }
  static IDailyFeatureReset* Find(const std::string& name) {
    const auto it = s_resets.find(name);
    return it == s_resets.end() ? nullptr : it->second;
  }
  static void Reset() { s_resets.clear(); }

 private:
  static inline std::map<std::string, IDailyFeatureReset*> s_resets;
};

}  // namespace yolkrise
