/*
 * Lays level pieces end to end and replaces them as they unload. Awake builds the sequence that
 * both generating methods draw from, so it must have run before them. m_nextPiecePosition is the
 * right edge of what has been laid and grows by the width of each piece. A piece announces its
 * unloading to HandleWillUnloadPiece, which has the ring refilled until StopPieceGeneration puts
 * the level end at that edge.
 */
#include "gameplay/endless/endless_level_generator.hpp"

#include <algorithm>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_queue.hpp"

namespace yolkrise {

namespace {
using UnloadHandler = WillUnloadPieceHandler::Handler;
using vantrel::runtime::LogUtility;
}  // namespace

void EndlessLevelGenerator::Awake() {
  std::vector<EndlessPieceConfig> enabled;
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    std::copy_if(config->EndlessPieceListConfig.begin(), config->EndlessPieceListConfig.end(), std::back_inserter(enabled),
                 [](const EndlessPieceConfig& entry) { return entry.IsEnabled; });
  // Made even without a configuration: the list is then empty, and the sequence names the
  // connector in place of content.
  m_sequence = std::make_unique<EndlessPieceSequence>(std::move(enabled));
}

void EndlessLevelGenerator::OnDestroy() {
  // Pieces parked in the pool may outlive the generator; they must not call it afterwards.
  for (const auto& queued : m_queue)
    if (LevelPieceBaseScript* piece = queued.Get())
      piece->WillUnloadPiece.Remove(UnloadHandler::Bind<&EndlessLevelGenerator::HandleWillUnloadPiece>(this));
}

LevelPieceBaseScript* EndlessLevelGenerator::SpawnPiece(const std::string& name) {
  LevelPieceBaseScript* piece = LevelPiecePoolService::UnpoolLevelPiece(name);
  if (!piece) return nullptr;
  piece->WillUnloadPiece.Add(UnloadHandler::Bind<&EndlessLevelGenerator::HandleWillUnloadPiece>(this));
  piece->SetupComplete = true;
  return piece;
}

LevelPieceBaseScript* EndlessLevelGenerator::SpawnNextPiece() {
  const std::string name = m_sequence->NextPieceName();
  if (LevelPieceBaseScript* piece = SpawnPiece(name)) return piece;
  const std::string connector(EndlessPieceSequence::kConnectorPieceName);
  LogUtility::Error("Endless level: piece {0} cannot be made; the connector {1} stands in.", name, connector);
  // When the connector itself has just failed, asking for it again would be the same request, so
  // the caller gets none.
  return name == connector ? nullptr : SpawnPiece(connector);
}

void EndlessLevelGenerator::MoveTo(engine::GameObject* object, engine::Vec3 local) {
  if (object) object->GetTransform().SetPosition(GetTransform().TransformPoint(local));
}

void EndlessLevelGenerator::Place(LevelPieceBaseScript& piece) {
  MoveTo(&piece.GetGameObject(), {m_nextPiecePosition, 0.0f, 0.0f});
}

void EndlessLevelGenerator::GenerateFirstLevelPieces() {
  for (std::size_t slot = 0; slot < m_queue.size(); ++slot) {
    LevelPieceBaseScript* piece = SpawnNextPiece();
    if (!piece) return;
    Place(*piece);
    // Pieces of width 20 and 12 stand at 0 and 20, and the next one goes to 32.
    m_nextPiecePosition += static_cast<float>(piece->LevelPieceWidth);
    m_queue[slot] = piece;
    if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->AddWidth(piece->LevelPieceWidth);
    // A piece's leeway is the width of its right neighbour, known only once that neighbour exists;
    // the last piece gets its own when GenerateNextPiece adds another.
    if (slot > 0)
      if (LevelPieceBaseScript* previous = m_queue[slot - 1].Get()) previous->SetUnloaderLeeway(piece->LevelPieceWidth);
  }
}

void EndlessLevelGenerator::GenerateNextPiece() {
  // The oldest entry moves to the back and is cleared there, which keeps the ring in left-to-right
  // order. If no piece can be made, that last slot stays empty, so readers of the ring must expect
  // empty handles.
  std::rotate(m_queue.begin(), m_queue.begin() + 1, m_queue.end());
  m_queue.back().Reset();
  LevelPieceBaseScript* piece = SpawnNextPiece();
  if (!piece) return;
  Place(*piece);
  if (engine::Vec3 revivePoint; piece->HasCheckpoint(revivePoint)) RevivePointRegistry::AddRevivePoint(revivePoint);
  m_nextPiecePosition += static_cast<float>(piece->LevelPieceWidth);
  m_queue.back() = piece;
  if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->AddWidth(piece->LevelPieceWidth);
  // After the rotation the former last piece sits in slot 8, directly before the new one in slot
  // 9.
  if (LevelPieceBaseScript* previous = m_queue[LivePieceCount - 2].Get()) previous->SetUnloaderLeeway(piece->LevelPieceWidth);
}

void EndlessLevelGenerator::StopPieceGeneration() {
  if (m_generationStopped) return;
  m_generationStopped = true;
  if (engine::GameObject* tiles = m_levelEndTilemap.Get()) {
    MoveTo(tiles, {m_nextPiecePosition, 0.0f, 0.0f});
    tiles->SetActive(true);
  }
  if (engine::GameObject* trigger = m_levelEndTrigger.Get()) {
    MoveTo(trigger, {m_nextPiecePosition, 4.0f, 0.0f});
    trigger->SetActive(true);
  }
}

// Meaningful as the level's end only after StopPieceGeneration, which moves the trigger there; the
// zero vector without a trigger.
engine::Vec3 EndlessLevelGenerator::LevelEndPosition() const {
  const engine::GameObject* trigger = m_levelEndTrigger.Get();
  return trigger ? trigger->GetTransform().Position() : engine::Vec3{};
}

void EndlessLevelGenerator::HandleWillUnloadPiece(LevelPieceBaseScript& piece) {
  for (LevelPieceBaseScript* earlier : StalePiecesBefore(m_queue, piece)) earlier->Unload();
  // SpawnPiece subscribes each time it takes a piece from the pool, so the subscription ends with
  // this use of the piece and does not add to the one made at its next use.
  piece.WillUnloadPiece.Remove(UnloadHandler::Bind<&EndlessLevelGenerator::HandleWillUnloadPiece>(this));
  if (m_generationStopped) {
    // Nothing comes after it any more; it only leaves the ring, or a later unload would
    // find it parked in the pool and unload it twice.
    DropFromQueue(m_queue, piece);
    return;
  }
  GenerateNextPiece();
  // The new piece has already widened the confiner on the right when the left side gives up the
  // width of the piece that goes.
  if (LevelConfiner* confiner = m_levelConfiner.Get()) confiner->TrimLeft(piece.LevelPieceWidth);
}

}  // namespace yolkrise
