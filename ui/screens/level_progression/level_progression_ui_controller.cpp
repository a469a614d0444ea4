/*
 * Lays out the row of level cells for the title screen or after a win, and plays the single step
 * that follows a win. Both setups share m_setup, so a later call replaces a layout still waiting
 * for its frame. SetupForEndLevel settles m_isNextWorldTransition at once, but after an ordinary
 * level m_currentSegment is filled only a frame later; AnimateCurrentSegmentProgress called before
 * that does nothing. Each layout goes through ShowWorldSegments, which stops old pulses before
 * cells are reused.
 */
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

#include <algorithm>

#include "core/utility/tween_animation_utility.hpp"
#include "engine/tween/tweens.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"
#include "gameplay/world_packs/i_world_pack.hpp"

namespace yolkrise {

namespace {

bool IsMiniGameLevel(std::int32_t order) {
  // A level without info counts as an ordinary one and gets no gift.
  const std::optional<LevelInfo> info = LevelInfoService::GetLevelInfoWithOrder(order);
  return info && info->IsMiniGame;
}

void ShowPreview(engine::ui::Image* image, const IWorldPack* pack) {
  if (!image) return;
  const std::shared_ptr<const LevelTheme> theme = pack ? LevelThemesDatabaseUtility::Find(pack->GetThemeID()) : nullptr;
  // A missing pack, theme or sprite leaves the image with the picture it had.
  if (theme && theme->PreviewSprite()) image->SetSprite(theme->PreviewSprite());
}

// The level after the one just played.
std::int32_t LevelAfterPlayed() { return CurrentLevelUtility::PlayingLevel() + 1; }

}  // namespace

void LevelProgressionUIController::SetupForTitleScreen() {
  StopRoutine(m_setup);
  m_setup = StartRoutine(TitleScreenSetup());
}

engine::Routine LevelProgressionUIController::TitleScreenSetup() {
  if (LevelProgressionService::AllLevelsFinished()) co_return;
  co_await engine::NextFrame();
  LayoutSegments(LevelProgressionService::CurrentClassicLevel(), [](LevelProgressionSegmentUIController& segment) {
    if (segment.IsCurrentLevel()) segment.StartAnimation();
  });
}

void LevelProgressionUIController::SetupForEndLevel() {
  StopRoutine(m_setup);
  // Both fields are reset ahead of the early return, so that with all levels finished a later call
  // to AnimateCurrentSegmentProgress finds no segment.
  m_currentSegment = nullptr;
  m_isNextWorldTransition = false;
  if (LevelProgressionService::AllLevelsFinished()) return;
  m_isNextWorldTransition = SetupForCompletedWorld();
  m_setup = StartRoutine(EndLevelSetup());
}

engine::Routine LevelProgressionUIController::EndLevelSetup() {
  co_await engine::NextFrame();
  // SetupForCompletedWorld has already laid out this row; going on would replace the completed
  // cells with the layout for the level after the played one.
  if (m_isNextWorldTransition) co_return;
  LayoutSegments(LevelAfterPlayed(), [this](LevelProgressionSegmentUIController& segment) {
    if (!segment.IsCurrentLevel()) return;
    segment.SetupForEndLevelAnimation();
    m_currentSegment = segment;
  });
}

void LevelProgressionUIController::AnimateCurrentSegmentProgress() {
  LevelProgressionSegmentUIController* segment = m_currentSegment.Get();
  if (!segment) return;
  if (m_isNextWorldTransition)
    segment->AnimateWorldTransition();
  else
    segment->AnimateLevelTransition();
}

void LevelProgressionUIController::SetActive(bool visible, bool fadeOut) {
  engine::GameObject* canvas = m_mainCanvas.Get();
  engine::ui::CanvasGroup* group = m_mainCanvasGroup.Get();
  if (group) {
    // A fade still under way would go on lowering the alpha and then hide a canvas that has just
    // been shown again. The alpha returns to 1 because a finished fade leaves it at 0.
    engine::Tweens::Kill(*group);
    group->SetAlpha(1.0f);
  }
  if (visible || !fadeOut) {
    if (canvas) canvas->SetActive(visible);
    return;
  }
  if (canvas) canvas->SetActive(true);
  // The callback runs only after the delay and the fade, so it holds the Ref and looks the canvas
  // up again instead of keeping a raw pointer.
  vantrel::runtime::TweenAnimationUtility::AnimateFade(group, 0.0f, kFadeOutDuration, m_fadeOutDelay, [canvas = m_mainCanvas] {
    if (engine::GameObject* c = canvas.Get()) c->SetActive(false);
  });
}

std::size_t LevelProgressionUIController::ShowWorldSegments(std::int32_t count, std::int32_t blockStart) {
  // The count is raised to at least 0 before the cast, as -1 would turn into a huge unsigned
  // number and show every cell. With 8 cells, a count of 10 gives 8 and a count of 5 gives 5.
  const std::size_t shown = std::min(m_segments.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    LevelProgressionSegmentUIController* segment = m_segments[i].Get();
    if (!segment) continue;
    segment->StopAnimation();
    segment->GetGameObject().SetActive(i < shown);
    if (i < shown) segment->SetIsMiniGame(IsMiniGameLevel(blockStart + static_cast<std::int32_t>(i)));
  }
  return shown;
}

void LevelProgressionUIController::LayoutSegments(std::int32_t level, const SegmentAction& action) {
  const std::shared_ptr<const IWorldPack> pack = LevelProgressionService::GetCurrentWorldPack();
  if (!pack) return;
  const std::int32_t index = LevelProgressionService::GetLevelIndexInWorldPack(*pack, level);
  const bool miniGameScene = GameFlowManager::CurrentGameType() == GameType::MiniGame;
  const std::size_t shown = ShowWorldSegments(pack->GetLevelCount(), LevelProgressionService::GetBlockStartLevel(*pack, level));
  for (std::size_t i = 0; i < shown; ++i) {
    LevelProgressionSegmentUIController* segment = m_segments[i].Get();
    if (!segment) continue;
    const auto at = static_cast<std::int32_t>(i);
    segment->SetIsCurrentLevel(at == index);
    // With index 3, cells 0 to 2 are complete, cell 3 is current and the rest are pending. In a
    // mini-game scene cell 3 is pending too, though it keeps its current-level flag and icon.
    segment->SetState(at < index ? SegmentState::Complete
                      : (miniGameScene || at != index) ? SegmentState::Pending
                                                       : SegmentState::Current);
    // The action comes last because the callers' actions read the flag and the state set above.
    action(*segment);
  }
  ShowPreviews(pack.get(), pack->GetNextWorld().get());
}

bool LevelProgressionUIController::SetupForCompletedWorld() {
  const std::int32_t level = LevelAfterPlayed();
  const std::shared_ptr<const IWorldPack> pack = LevelProgressionService::GetCurrentWorldPack();
  // Index 0 for the following level means that the played one closed its world: if level 10 ends a
  // world, level 11 stands at index 0.
  if (!pack || LevelProgressionService::GetLevelIndexInWorldPack(*pack, level) > 0) return false;
  const std::int32_t count = pack->GetLevelCount();
  const std::size_t shown = ShowWorldSegments(count, LevelProgressionService::GetBlockStartLevel(*pack, level));
  for (std::size_t i = 0; i < shown; ++i)
    if (LevelProgressionSegmentUIController* segment = m_segments[i].Get()) {
      segment->SetIsCurrentLevel(false);
      segment->SetState(SegmentState::Complete);
    }
  // The icon stands on the world's last level only when the row holds it.
  if (shown > 0 && shown == static_cast<std::size_t>(count)) {
    // This cell is chosen at once, without waiting a frame, and is the one AnimateWorldTransition
    // will run on.
    m_currentSegment = m_segments[shown - 1];
    if (LevelProgressionSegmentUIController* last = m_currentSegment.Get()) last->SetIsCurrentLevel(true);
  }
  // The current pack is shown here as the next world and its predecessor as the one just
  // completed, whereas LayoutSegments shows the current pack and its successor.
  ShowPreviews(pack->GetPreviousWorld().get(), pack.get());
  return true;
}

void LevelProgressionUIController::ShowPreviews(const IWorldPack* current, const IWorldPack* next) {
  ShowPreview(m_currentWorldPreview.Get(), current);
  ShowPreview(m_nextWorldPreview.Get(), next);
}

}  // namespace yolkrise
