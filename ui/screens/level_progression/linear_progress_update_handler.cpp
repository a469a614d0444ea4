/*
 * Turns the tracked object's x into a slider value on each update, and once, in Start, copies a
 * marker onto the bar for each rewarded enemy position. The end point may arrive later than Start,
 * since the bar reads 0 until then.
 */
#include "ui/screens/level_progression/linear_progress_update_handler.hpp"

#include <algorithm>

#include "engine/scene/instantiate.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/level_pieces/level_piece_length_tracker.hpp"

namespace yolkrise {

void LinearProgressUpdateHandler::SetEndPoint(const engine::GameObject& end) { m_endX = end.GetTransform().Position().x; }

float LinearProgressUpdateHandler::ProgressFor(float x) const {
  // An end at 0 (or none yet) would divide by zero.
  if (!m_endX || *m_endX == 0.0f) return 0.0f;
  // With the end at 200, an x of 50 gives 1 - 150/200 = 0.25; the clamp holds the bar at 1 beyond
  // the end.
  return std::clamp(1.0f - (*m_endX - x) / *m_endX, 0.0f, 1.0f);
}

void LinearProgressUpdateHandler::Start() {
  // A rect bound through the fields is kept; it must be found before the markers are placed, as
  // they need its width.
  if (!m_rect) m_rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
  PlaceRewardedEnemyMarkers();
}

void LinearProgressUpdateHandler::Update() {
  engine::ui::Slider* slider = m_slider.Get();
  if (!slider) return;
  const engine::GameObject* tracked = ObjectToTrack.Get();
  const float value = tracked ? ProgressFor(tracked->GetTransform().Position().x) : 0.0f;
  if (value != slider->Value()) slider->SetValue(value);
}

void LinearProgressUpdateHandler::PlaceRewardedEnemyMarkers() {
  if (GameFlowManager::CurrentGameType() != GameType::Normal) return;
  const engine::ui::RectTransform* rect = m_rect.Get();
  const engine::GameObject* marker = m_markerTemplate.Get();
  const float length = LevelPieceLengthTracker::TotalLength();
  // A level of length 1 or less maps every position onto one point: no markers.
  if (!rect || !marker || length <= 1.0f) return;
  // Positions 1 to length are spread over 1 to width: with width 101 and length 11, position 6
  // lands at 100 * 5 / 10 + 1 = 51.
  const float width = rect->SizeDelta().x;
  for (const float p : LevelPieceLengthTracker::RewardedEnemyPositions()) {
    engine::GameObject* copy = engine::Instantiate(*marker, &GetTransform());
    if (!copy) continue;
    copy->SetActive(true);
    if (auto* markerRect = copy->GetComponent<engine::ui::RectTransform>())
      markerRect->SetAnchoredPosition({(width - 1.0f) * (p - 1.0f) / (length - 1.0f) + 1.0f, 0.0f});
  }
}

}  // namespace yolkrise
