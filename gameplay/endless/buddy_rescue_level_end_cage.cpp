#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"

#include <memory>

#include "core/facades/localisation_service.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

void BuddyRescueLevelEndCage::SetUpLevelEndCage() {
  SetUpSkinDisplay(CurrentSkinKey);
  if (engine::GameObject* plate = m_progressBar.Get()) plate->SetActive(IsKeyRequirement);
  if (IsKeyRequirement) {
    const std::int32_t required = CurrentKeyRequirement;
    SetProgressBarText(std::to_string(std::int64_t{required} - 1) + "/" + std::to_string(required));
    if (engine::TextRenderer* speech = m_speechBubbleText.Get()) speech->SetText(LocalisationService::Localise(kSpeechKey));
  }
  StartRoutine(PickAnimatorState());
}

engine::Routine BuddyRescueLevelEndCage::PickAnimatorState() {
  // The door's animator wakes, and takes its controller's defaults, after the cage is first
  // switched on: the state is asked for once it has its controller.
  if (const engine::Animator* animator = m_animator.Get(); animator && !animator->Controller()) co_await engine::NextFrame();
  if (engine::Animator* animator = m_animator.Get())
    animator->SetTrigger(IsKeyRequirement ? kWithProgressBarTrigger : kNoProgressBarTrigger);
}

void BuddyRescueLevelEndCage::SetUpSkinDisplay(const std::string& skinKey) { StartRoutine(LoadSkinDisplay(skinKey)); }

engine::Routine BuddyRescueLevelEndCage::LoadSkinDisplay(std::string skinKey) {
  vantrel::runtime::SkinnableDisplayComponent* preview = m_skinPreview.Get();
  // No key: no buddy is played for (none configured, or every one rescued).
  if (!preview || skinKey.empty()) co_return;
  const std::shared_ptr<const YolkriseSkinnableObject> skin = PlayerSkinDatabaseService::Find(skinKey);
  if (!skin) {
    // The rules and their skins come with the configuration: a save may name one that is gone.
    if (s_missingSkinsLogged.insert(skinKey).second)
      engine::Log::Warning("The rescue cage has no skin \"" + skinKey + "\" to show; it stays empty");
    co_return;
  }
  co_await preview->LoadDisplayAsync(skin.get(), false);
}

void BuddyRescueLevelEndCage::SetProgressBarText(const std::string& text) {
  if (engine::TextRenderer* progress = m_progressBarText.Get()) progress->SetText(text);
}

void BuddyRescueLevelEndCage::StartAnimation() {
  m_didStartAnimation = true;
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kWinTrigger);
}

}  // namespace yolkrise
