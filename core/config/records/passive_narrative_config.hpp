#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One dialogue of the passive narrative (list `PassiveNarrative`).
struct PassiveNarrativeConfig {
  std::string SkinID;
  std::string DialogueID;
  std::string CharacterDialogueLocalizationKey;
  std::string CharacterDialogueOverride;
  std::string NonPlayerDialogueLocalizationKey;
  std::string NonPlayerDialogueOverride;
  bool ShouldShowPlayerDialogueFirst = false;
  std::int32_t LevelRequirement = 0;
  std::string NonPlayerSkinID;
  std::string PlayerHexColor;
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
}

}  // namespace yolkrise
