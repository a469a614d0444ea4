#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// What the live events' passive narrative offers the level end, the win and the narrative
/// screen, each for a player skin. Texts are empty where a skin has no current dialogue; the
/// two lines are absent then, since a line set to "" still fills a bubble.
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
  virtual bool ShouldShowDialogueForPlayerCharacterFirst(std::string_view /*skinKey*/) const { return true; }
  virtual std::string PlayerCharacterNameForDialogue(std::string_view /*skinKey*/) const { return {}; }
  virtual std::string NonPlayerCharacterNameForDialogue(std::string_view /*skinKey*/) const { return {}; }
  virtual std::optional<std::string> PlayerCharacterDialogue(std::string_view /*skinKey*/) const { return std::nullopt; }
  virtual std::optional<std::string> NonPlayerCharacterDialogue(std::string_view /*skinKey*/) const { return std::nullopt; }
  /// HTML colour texts of the two name plates; empty for none.
  virtual std::string PlayerNamePlateHexColorStringForPlayerSkin(std::string_view /*skinKey*/) const { return {}; }
  virtual std::string NonPlayerNamePlateHexColorStringForPlayerSkin(std::string_view /*skinKey*/) const { return {}; }
  /// Records the skin's current dialogue as shown; the next one becomes current.
  virtual void SaveCurrentDialogueAsShown(std::string_view /*skinKey*/) {}
  /// The skins that tell a story, in configuration order.
  virtual std::vector<std::string> SkinIDsWithNarrative() const { return {}; }
};

/// The passive-narrative facade; answers false, true for the order of the lines, no text and
/// does nothing while none is registered.
class PassiveNarrativeService {
 public:
  /// The live events register their narrative; null unregisters it.
  static void Register(IPassiveNarrative* narrative) { s_narrative = narrative; }
  static bool IsRegistered(const IPassiveNarrative* narrative) { return s_narrative == narrative; }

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
  static bool ShouldShowDialogueForPlayerCharacterFirst(std::string_view skinKey) {
    return !s_narrative || s_narrative->ShouldShowDialogueForPlayerCharacterFirst(skinKey);
  }
  static std::string PlayerCharacterNameForDialogue(std::string_view skinKey) {
    return s_narrative ? s_narrative->PlayerCharacterNameForDialogue(skinKey) : std::string();
  }
  static std::string NonPlayerCharacterNameForDialogue(std::string_view skinKey) {
    return s_narrative ? s_narrative->NonPlayerCharacterNameForDialogue(skinKey) : std::string();
  }
  static std::optional<std::string> PlayerCharacterDialogue(std::string_view skinKey) {
    return s_narrative ? s_narrative->PlayerCharacterDialogue(skinKey) : std::nullopt;
  }
  static std::optional<std::string> NonPlayerCharacterDialogue(std::string_view skinKey) {
    return s_narrative ? s_narrative->NonPlayerCharacterDialogue(skinKey) : std::nullopt;
  }
  static std::string PlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) {
    return s_narrative ? s_narrative->PlayerNamePlateHexColorStringForPlayerSkin(skinKey) : std::string();
  }
  static std::string NonPlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) {
    return s_narrative ? s_narrative->NonPlayerNamePlateHexColorStringForPlayerSkin(skinKey) : std::string();
  }
  static void SaveCurrentDialogueAsShown(std::string_view skinKey) {
    if (s_narrative) s_narrative->SaveCurrentDialogueAsShown(skinKey);
  }
  static std::vector<std::string> SkinIDsWithNarrative() {
    return s_narrative ? s_narrative->SkinIDsWithNarrative() : std::vector<std::string>();
  }

 private:
  static inline engine::StaticSlot<IPassiveNarrative*> s_narrative;
};

}  // namespace yolkrise
