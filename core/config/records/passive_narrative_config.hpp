#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace yolkrise {

/// One dialogue of the passive narrative (list `PassiveNarrative`). The two overrides are
/// absent unless the entry names them: an override set to "" is a line of its own in English.
struct PassiveNarrativeConfig {
  std::string SkinID;
  std::string DialogueID;
  std::string CharacterDialogueLocalizationKey;
  std::optional<std::string> CharacterDialogueOverride;
  std::string NonPlayerDialogueLocalizationKey;
  std::optional<std::string> NonPlayerDialogueOverride;
  bool ShouldShowPlayerDialogueFirst = false;
  std::int32_t LevelRequirement = 0;
  std::string NonPlayerSkinID;
  std::string PlayerHexColor;
  std::string NonPlayerHexColor;
};

template <class V>
void Fields(V& v, PassiveNarrativeConfig& r) {
  v("SkinID", r.SkinID);
  v("DialogueID", r.DialogueID);
  v("CharacterDialogueLocalizationKey", r.CharacterDialogueLocalizationKey);
  v("CharacterDialogueOverride", r.CharacterDialogueOverride);
  v("NonPlayerDialogueLocalizationKey", r.NonPlayerDialogueLocalizationKey);
  v("NonPlayerDialogueOverride", r.NonPlayerDialogueOverride);
  v("ShouldShowPlayerDialogueFirst", r.ShouldShowPlayerDialogueFirst);
  v("LevelRequirement", r.LevelRequirement);
  v("NonPlayerSkinID", r.NonPlayerSkinID);
  v("PlayerHexColor", r.PlayerHexColor);
  v("NonPlayerHexColor", r.NonPlayerHexColor);
}

}  // namespace yolkrise
