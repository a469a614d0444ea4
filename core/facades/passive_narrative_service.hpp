#pragma once

#include <string>
#include <string_view>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the live events' passive narrative offers the level end.
class IPassiveNarrative {
 public:
  virtual ~IPassiveNarrative() = default;
  /// One more finished level for the skin's narrative.
  virtual void UpdateFinishedLevelsForSkin(std::string_view skinKey) = 0;
  /// Whether a narrative screen is waiting for the skin.
  virtual bool CanShowAvailableNarrative(std::string_view skinKey) const = 0;
  /// Whether a narrative character stands at the level end for the skin.
  virtual bool CanSetupNPCForLevel(std::string_view /*skinKey*/) const { return false; }
  /// The skin of that character; empty for none.
  virtual std::string NonPlayerSkinIDForPlayerSkin(std::string_view /*skinKey*/) const { return {}; }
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
  static bool CanSetupNPCForLevel(std::string_view skinKey) {
    return s_narrative && s_narrative->CanSetupNPCForLevel(skinKey);
  }
  static std::string NonPlayerSkinIDForPlayerSkin(std::string_view skinKey) {
    return s_narrative ? s_narrative->NonPlayerSkinIDForPlayerSkin(skinKey) : std::string();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IPassiveNarrative*> s_narrative;
};

}  // namespace yolkrise
