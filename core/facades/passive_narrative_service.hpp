#pragma once

#include <string_view>

namespace yolkrise {

/// What the live events' passive narrative offers the level end.
class IPassiveNarrative {
 public:
  virtual ~IPassiveNarrative() = default;
  /// One more finished level for the skin's narrative.
  virtual void UpdateFinishedLevelsForSkin(std::string_view skinKey) = 0;
  /// Whether a narrative screen is waiting for the skin.
  virtual bool CanShowAvailableNarrative(std::string_view skinKey) const = 0;
};

/// The passive-narrative facade; answers false and does nothing while none is registered.
class PassiveNarrativeService {
 public:
  /// The live events register their narrative; null unregisters it.
  static void Register(IPassiveNarrative* narrative) { s_narrative = narrative; }

  static void UpdateFinishedLevelsForSkin(std::string_view skinKey) {
    if (s_narrative) s_narrative->UpdateFinishedLevelsForSkin(skinKey);
  }
  static bool CanShowAvailableNarrative(std::string_view skinKey) {
    return s_narrative && s_narrative->CanShowAvailableNarrative(skinKey);
  }

 private:
  static inline IPassiveNarrative* s_narrative = nullptr;
};

}  // namespace yolkrise
