/*
 * Lays a series out as a sliding window of pieces. GenerateLevel places the level end and fills
 * the queue; from then on the pieces' WillUnloadPiece event drives the work: HandleWillUnloadPiece
 * clears earlier pieces, then has GenerateNextPiece shift the queue and append on the right.
 * m_nextPieceIndex and m_nextPiecePosition are the shared cursor and describe the piece being
 * spawned until it is placed. LoadLevelCompletely and ClearLevel are a separate path with their
 * own list, m_loadedPieces.
 */
#include "gameplay/level_pieces/level_piece_series_generator.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/level_piece_length_tracker.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_queue.hpp"

namespace yolkrise {

namespace {
using UnloadHandler = WillUnloadPieceHandler::Handler;
using vantrel::runtime::LogUtility;
}  // namespace

std::int32_t LevelPieceSeriesGenerator::PieceCount() const {
  return CurrentLevelPieceSeries ? static_cast<std::int32_t>(CurrentLevelPieceSeries->LevelPieceIDs.size()) : 0;
}

// Unchecked: a series must be set and the index must lie in 0 to PieceCount() - 1. Loops bounded
// by PieceCount() meet both conditions.
const std::string& LevelPieceSeriesGenerator::PieceIdAt(std::int32_t index) const {
  return CurrentLevelPieceSeries->LevelPieceIDs[static_cast<std::size_t>(index)];
}

// PlaceLevelEnd must run before the first pieces are spawned, because spawning corrects
// m_levelLength by differences and needs the configured sum to start from. Without a series the
// error is logged and the end is placed at 0.
void LevelPieceSeriesGenerator::GenerateLevel() {
  PlayerGhostUtility::AdjustDistanceOfGhosts();
  PlayerGhostUtility::ResetCPAdjustment();
  if (!CurrentLevelPieceSeries) LogUtility::Error("Level generator: no series is set; the level is empty.");
  PlaceLevelEnd();
  LevelPieceLengthTracker::Reset();
  LevelPieceLengthTracker::SetTotalLength(m_levelLength);
  GenerateFirstLevelPieces();
}

void LevelPieceSeriesGenerator::PlaceLevelEnd() {
  m_levelLength = 0.0f;
  for (std::int32_t i = 0; i < PieceCount(); ++i) m_levelLength += static_cast<float>(ConfiguredLength(PieceIdAt(i)));
  MoveLevelEnd(m_levelLength);
}

std::int32_t LevelPieceSeriesGenerator::ConfiguredLength(const std::string& pieceId) const {
  const std::shared_ptr<LevelPieceInfoLibrary> library = m_levelPieceInfoLibrary.Load();
  const LevelPieceInfo* info = library ? library->GetLevelPieceInfoWithID(pieceId) : nullptr;
  if (!info) {
    LogUtility::Error("Level piece {0} has no length in the piece info library; its width is used.", pieceId);
    return 0;
  }
  return info->PieceLength;
}

void LevelPieceSeriesGenerator::MoveLevelEnd(float localX) {
  if (engine::GameObject* end = m_levelEndTrigger.Get())
    end->GetTransform().SetPosition(GetTransform().TransformPoint({localX, 4.0f, 0.0f}));
  if (engine::GameObject* decoration = m_levelEndTilemap.Get())
    decoration->GetTransform().SetPosition(GetTransform().TransformPoint({localX, 0.0f, 0.0f}));
}

void LevelPieceSeriesGenerator::AdjustLevelLength(float delta) {
  m_levelLength += delta;
  MoveLevelEnd(m_levelLength);
  LevelPieceLengthTracker::SetTotalLength(m_levelLength);
}

void LevelPieceSeriesGenerator::PlaceAt(LevelPieceBaseScript& piece, float localX) {
  piece.GetTransform().SetPosition(GetTransform().TransformPoint({localX, 0.0f, 0.0f}));
}

// Leaves m_nextPieceIndex on the piece returned; the caller advances it after placing the piece.
// When null is returned the index has reached PieceCount(), so later unloads generate nothing.
LevelPieceBaseScript* LevelPieceSeriesGenerator::SpawnNextMakeablePiece() {
  for (; m_nextPieceIndex < PieceCount(); ++m_nextPieceIndex) {
    const std::string& id = PieceIdAt(m_nextPieceIndex);
    const std::int32_t length = ConfiguredLength(id);
    LevelPieceBaseScript* piece = SpawnPiece(id);
    if (!piece) {
      LogUtility::Error("Level generator: piece {0} (place {1} of the series) cannot be made and is left out.", id,
                        m_nextPieceIndex);
      // The end was placed with this length included: a piece of configured length 20 that cannot
      // be made moves it 20 to the left.
      AdjustLevelLength(static_cast<float>(-length));
      continue;
    }
    if (piece->LevelPieceWidth != length) {
      LogUtility::Warning("Level piece {0} is {1} wide but its configured length is {2}; the level end follows the width.",
                          id, piece->LevelPieceWidth, length);
      // Width 24 against a configured 20 moves the end 4 to the right. A piece unknown to the
      // library counted as 0, so its whole width is added here.
      AdjustLevelLength(static_cast<float>(piece->LevelPieceWidth - length));
    }
    return piece;
  }
  return nullptr;
}

void LevelPieceSeriesGenerator::GenerateFirstLevelPieces() {
  m_nextPieceIndex = 0;
  for (std::int32_t slot = 0; slot < LivePieceCount; ++slot) {
    LevelPieceBaseScript* piece = SpawnNextMakeablePiece();
    if (!piece) return;
    PlaceAt(*piece, m_nextPiecePosition);
    m_nextPiecePosition += static_cast<float>(piece->LevelPieceWidth);
    m_queue[static_cast<std::size_t>(slot)] = piece;
    if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->AddWidth(piece->LevelPieceWidth);
    if (slot > 0) {
      if (LevelPieceBaseScript* previous = m_queue[static_cast<std::size_t>(slot - 1)].Get()) {
        // The leeway is the width of the right-hand neighbour, so it can be set only once that
        // neighbour exists.
        previous->UnloaderLeeway = static_cast<float>(piece->LevelPieceWidth);
        previous->UpdateIndicators();
      }
    }
    ++m_nextPieceIndex;
  }
}

// In a running level this must be called before m_nextPiecePosition moves past the piece, since a
// checkpoint's distance is worked out from it.
LevelPieceBaseScript* LevelPieceSeriesGenerator::SpawnPiece(const std::string& pieceId) {
  LevelPieceBaseScript* piece = LevelPiecePoolService::UnpoolLevelPiece(pieceId);
  if (!piece) return nullptr;
  piece->WillUnloadPiece.Add(UnloadHandler::Bind<&LevelPieceSeriesGenerator::HandleWillUnloadPiece>(this));
  piece->SetupComplete = true;
  if (pieceId == CheckpointPieceID) {
    // Counted up before use: with a preset of 2 the first checkpoint spawned gets index 3.
    ++CurrentCPIndex;
    if (CheckpointTrigger* checkpoint = piece->GetGameObject().GetComponentInChildren<CheckpointTrigger>()) {
      const auto width = static_cast<float>(piece->LevelPieceWidth);
      checkpoint->CheckpointIndex = CurrentCPIndex;
      // Measured from the end of the last checkpoint to the end of this one. The first, placed at
      // 100 and 10 wide, gets 100 - 0 + 10 = 110; the next, at 250 and as wide, gets 250 - 110 +
      // 10 = 150.
      checkpoint->CheckpointDistance = m_nextPiecePosition - m_lastCheckpointEnd + width;
      m_lastCheckpointEnd = m_nextPiecePosition + width;
    }
  }
  return piece;
}

void LevelPieceSeriesGenerator::GenerateNextPiece() {
  if (m_nextPieceIndex >= PieceCount()) return;
  // Drops the front piece and opens the last slot; if no further piece can be made, that slot
  // stays empty.
  std::rotate(m_queue.begin(), m_queue.begin() + 1, m_queue.end());
  m_queue.back().Reset();
  LevelPieceBaseScript* piece = SpawnNextMakeablePiece();
  if (!piece) return;
  PlaceAt(*piece, m_nextPiecePosition);
  m_queue.back() = piece;
  if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->AddWidth(piece->LevelPieceWidth);
  if (LevelPieceBaseScript* previous = m_queue[LivePieceCount - 2].Get()) {
    previous->UnloaderLeeway = static_cast<float>(piece->LevelPieceWidth);
    previous->UpdateIndicators();
  }
  // Read before the position is advanced below, so it is still where this piece was placed.
  if (piece->HasRewardedEnemy) LevelPieceLengthTracker::AddRewardedEnemyPosition(m_nextPiecePosition);
  if (engine::Vec3 revivePoint; piece->HasCheckpoint(revivePoint)) RevivePointRegistry::AddRevivePoint(revivePoint);
  ++m_nextPieceIndex;
  m_nextPiecePosition += static_cast<float>(piece->LevelPieceWidth);
}

void LevelPieceSeriesGenerator::UnloadPiecesBefore(LevelPieceBaseScript& piece) {
  // The list is complete before the first Unload, so changes to the queue during the loop do not
  // disturb it.
  for (LevelPieceBaseScript* earlier : StalePiecesBefore(m_queue, piece)) earlier->Unload();
}

// Earlier pieces go first because GenerateNextPiece drops whatever is at the front of the queue,
// without looking for this piece.
void LevelPieceSeriesGenerator::HandleWillUnloadPiece(LevelPieceBaseScript& piece) {
  UnloadPiecesBefore(piece);
  if (m_nextPieceIndex < PieceCount()) {
    GenerateNextPiece();
  } else {
    // The series is used up: the piece only leaves the queue.
    DropFromQueue(m_queue, piece);
  }
  if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->TrimLeft(piece.LevelPieceWidth);
  // Undoes the Add in SpawnPiece, which subscribes afresh when the pool hands the piece out again.
  piece.WillUnloadPiece.Remove(UnloadHandler::Bind<&LevelPieceSeriesGenerator::HandleWillUnloadPiece>(this));
}

void LevelPieceSeriesGenerator::OnDestroy() {
  // Pieces parked in a pool may outlive the generator; they must not call it afterwards.
  for (const auto& queued : m_queue)
    if (LevelPieceBaseScript* piece = queued.Get())
      piece->WillUnloadPiece.Remove(UnloadHandler::Bind<&LevelPieceSeriesGenerator::HandleWillUnloadPiece>(this));
}

void LevelPieceSeriesGenerator::LoadLevelCompletely() {
  for (std::int32_t i = 0; i < PieceCount(); ++i) {
    LevelPieceBaseScript* piece = SpawnPiece(PieceIdAt(i));
    if (!piece) continue;
    const engine::Ref<LevelPieceBaseScript> ref(piece);
    if (std::find(m_loadedPieces.begin(), m_loadedPieces.end(), ref) == m_loadedPieces.end()) m_loadedPieces.push_back(ref);
    PlaceAt(*piece, 0.0f);
  }
  MoveLevelEnd(0.0f);
  if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->AddWidth(0);
}

// Covers only the pieces listed by LoadLevelCompletely; the running queue is not touched.
void LevelPieceSeriesGenerator::ClearLevel() {
  for (const auto& loaded : m_loadedPieces) {
    if (LevelPieceBaseScript* piece = loaded.Get()) {
      // Shown pieces are not part of a running level: nothing is to be generated after them.
      piece->WillUnloadPiece.Remove(UnloadHandler::Bind<&LevelPieceSeriesGenerator::HandleWillUnloadPiece>(this));
      piece->Unload();
    }
  }
  m_loadedPieces.clear();
}

}  // namespace yolkrise
