/*
 * Flattens a level's set names into one list of piece IDs. Both Init overloads split their text at
 * the separator and hand the set names to Build, which clamps the checkpoint and looks the sets up
 * in the configuration; InitWithPieces skips that and leaves the checkpoint fields as they were.
 */
#include "gameplay/level_pieces/level_piece_series.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/text/split.hpp"

namespace yolkrise {

namespace {

std::vector<std::string> Split(std::string_view text, bool keepEmpty) {
  const auto parts =
      engine::Split(text, LevelPieceSeries::LevelPiecesSeparator, keepEmpty ? engine::EmptyParts::Keep : engine::EmptyParts::Drop);
  return {parts.begin(), parts.end()};
}

}  // namespace

LevelPieceSeries& LevelPieceSeries::Init(const LevelInfo& level, std::int32_t checkpointIndex) {
  Build(Split(level.LevelPieces, false), checkpointIndex);
  return *this;
}

LevelPieceSeries& LevelPieceSeries::Init(std::string_view setIds) {
  Build(Split(setIds, true), 0);
  return *this;
}

LevelPieceSeries& LevelPieceSeries::InitWithPieces(std::string_view pieceIds) {
  LevelPieceIDs = Split(pieceIds, true);
  return *this;
}

// With sets A, B and C and checkpoint 1 the list is B's pieces, CP1, C's pieces. Checkpoint 5 is
// clamped to 2 and flagged as invalid.
void LevelPieceSeries::Build(const std::vector<std::string>& setIds, std::int32_t checkpointIndex) {
  const auto count = static_cast<std::int32_t>(setIds.size());
  IsCurrentCheckpointIndexInvalid = false;
  if (checkpointIndex >= count) {
    checkpointIndex = count - 1;
    IsCurrentCheckpointIndexInvalid = true;
  }
  // Also after the first clamp: a level without sets must not resume at checkpoint -1.
  if (checkpointIndex < 0) {
    checkpointIndex = 0;
    IsCurrentCheckpointIndexInvalid = true;
  }
  ValidCheckpointIndex = checkpointIndex;
  LevelPieceIDs.clear();

  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  for (std::int32_t k = checkpointIndex; k < count; ++k) {
    const std::string& setId = setIds[static_cast<std::size_t>(k)];
    const LevelPieceSetData* set = config ? config->FindLevelPieceSetWithID(setId) : nullptr;
    if (!set || set->LevelPieces.empty()) {
      vantrel::runtime::LogUtility::Error("{0}", "Missing Data From Level Piece Set: " + setId + " is empty or nonexistant.");
    } else {
      for (std::string& piece : Split(set->LevelPieces, false)) LevelPieceIDs.push_back(std::move(piece));
    }
    // Also added after a set that was missing or empty, so the number of checkpoint pieces depends
    // on the sets named, not on those found. The last set gets none.
    if (k < count - 1) LevelPieceIDs.emplace_back(CheckPointPieceID);
  }
}

}  // namespace yolkrise
