/*
 * Names the piece to lay next, alternating connectors with content. Content comes from
 * m_pendingSetPieces while it holds names and otherwise from a random draw; a draw that hits a set
 * fills that queue, which is then used up before the next draw.
 */
#include "gameplay/endless/endless_piece_sequence.hpp"

#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/facades/error_logger.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/math/random.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"

namespace yolkrise {

EndlessPieceSequence::EndlessPieceSequence(std::vector<EndlessPieceConfig> configs, RandomIndex random)
    : m_configs(std::move(configs)), m_random(std::move(random)) {
  if (!m_random) m_random = [](int count) { return engine::Random::Range(0, count); };
}

std::string EndlessPieceSequence::NextPieceName() {
  if (m_connectorNext) {
    m_connectorNext = false;
    return std::string(kConnectorPieceName);
  }
  m_connectorNext = true;
  return NextContentPieceName();
}

std::string EndlessPieceSequence::NextContentPieceName() {
  // If a drawn set yields A and B, the names run A, connector, B, connector, and only then is
  // there a new draw.
  std::string name = m_pendingSetPieces.empty() ? RandomContentPieceName() : TakePendingPiece();
  if (name.empty()) {
    vantrel::runtime::LogUtility::Warning("Endless level: no content piece to lay; the connector {0} stands in.",
                                          kConnectorPieceName);
    name = kConnectorPieceName;
  }
  return name;
}

std::string EndlessPieceSequence::RandomContentPieceName() {
  if (m_configs.empty()) return {};
  const int count = static_cast<int>(m_configs.size());
  const int drawn = m_random(count);
  // A supplied m_random may return an index outside the list; it then counts as 0, so with four
  // entries both 4 and -1 give the first.
  const EndlessPieceConfig& entry = m_configs[static_cast<std::size_t>(drawn >= 0 && drawn < count ? drawn : 0)];
  if (entry.PieceName.find(kSetMarker) == std::string::npos) return entry.PieceName;
  AddPiecesOfSet(entry.PieceName);
  // Still empty when the set was not found or had no usable names; NextContentPieceName then puts
  // the connector in its place.
  return TakePendingPiece();
}

void EndlessPieceSequence::AddPiecesOfSet(const std::string& setId) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const LevelPieceSetData* set = config ? config->FindLevelPieceSetWithID(setId) : nullptr;
  if (!set) {
    vantrel::analytics::ErrorLogger::LogError("Missing Data From Level Piece Set: " + setId + " is empty or nonexistant.");
    return;
  }
  LevelPieceSeries series;
  // Empty names are dropped because an empty name tells the callers that there is no piece.
  for (std::string& piece : series.InitWithPieces(set->LevelPieces).LevelPieceIDs)
    if (!piece.empty()) m_pendingSetPieces.push_back(std::move(piece));
}

std::string EndlessPieceSequence::TakePendingPiece() {
  if (m_pendingSetPieces.empty()) return {};
  std::string name = std::move(m_pendingSetPieces.front());
  m_pendingSetPieces.pop_front();
  return name;
}

}  // namespace yolkrise
