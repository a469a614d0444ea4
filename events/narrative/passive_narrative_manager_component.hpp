#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/records/passive_narrative_config.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// One skin's dialogues not told yet, in configuration order; the first is current.
struct PassiveNarrativeSkinDialogues {
  std::string SkinID;
  std::vector<PassiveNarrativeConfig> Dialogues;
};

/// The passive narrative: per player skin a queue of short two-line dialogues, each waiting
/// for its number of levels finished with the skin, told one after another after a won level
/// and recorded in the save file. It lives in the start scene and answers the game through
/// `PassiveNarrativeService`.
class PassiveNarrativeManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                         public vantrel::runtime::IGameComponent,
                                         public IPassiveNarrative {
  ENGINE_COMPONENT("PassiveNarrativeManagerComponent")
 public:
  static constexpr std::string_view kEnglish = "en";

  /// Builds the queues from the configuration and the shown records, gives every skin with
  /// a story its finished-levels record, and registers the manager.
  engine::Routine InitialiseComponent() override;
  /// The queues again from the configuration and the save as they are now.
  void RebuildQueues();

  bool CanShowAvailableNarrative(std::string_view skinKey) const override;
  bool CanSetupNPCForLevel(std::string_view skinKey) const override;
  bool ShouldShowDialogueForPlayerCharacterFirst(std::string_view skinKey) const override;
  std::string PlayerCharacterNameForDialogue(std::string_view skinKey) const override;
  std::string NonPlayerCharacterNameForDialogue(std::string_view skinKey) const override;
  std::optional<std::string> PlayerCharacterDialogue(std::string_view skinKey) const override;
  std::optional<std::string> NonPlayerCharacterDialogue(std::string_view skinKey) const override;
  std::string NonPlayerSkinIDForPlayerSkin(std::string_view skinKey) const override;
  std::string PlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) const override;
  std::string NonPlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) const override;
  void SaveCurrentDialogueAsShown(std::string_view skinKey) override;
  void UpdateFinishedLevelsForSkin(std::string_view skinKey) override;
  std::vector<std::string> SkinIDsWithNarrative() const override { return m_skinIDsWithNarrative; }

  const std::vector<PassiveNarrativeSkinDialogues>& SkinDialogues() const { return m_skinDialogues; }

  template <class V>
  friend void Fields(V& /*v*/, PassiveNarrativeManagerComponent& /*c*/) {}

 protected:
  void OnDestroy() override;

 private:
  /// The configuration's usable entries: those without a skin or an identity are left out
  /// (logged once each start) and a negative requirement reads as none.
  static std::vector<PassiveNarrativeConfig> UsableEntries();
  const PassiveNarrativeConfig* CurrentDialogue(std::string_view skinKey) const;
  bool HasStory(std::string_view skinKey) const;
  static std::optional<std::string> Line(const std::optional<std::string>& englishOverride, const std::string& key);

  std::vector<PassiveNarrativeSkinDialogues> m_skinDialogues;
  std::vector<std::string> m_skinIDsWithNarrative;
};

}  // namespace yolkrise
