#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/records/level_info.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace yolkrise {

/// The piece IDs of one level, left to right. A level names piece sets; between two sets
/// stands the checkpoint piece, and a level resumed at a checkpoint starts with the set after
/// it (the checkpoint piece in front of that set is not repeated).
class LevelPieceSeries : public vantrel::runtime::VantrelConfigAsset {
 public:
  static constexpr char LevelPiecesSeparator = ':';
  static constexpr std::string_view CheckPointPieceID = "CP1";

  /// The pieces of the level's sets from the checkpoint index on.
  LevelPieceSeries& Init(const LevelInfo& level, std::int32_t checkpointIndex);
  /// The pieces of the sets named by the text, from the first set (empty names count as sets).
  LevelPieceSeries& Init(std::string_view setIds);
  /// The text's parts are the piece IDs themselves.
  LevelPieceSeries& InitWithPieces(std::string_view pieceIds);

  std::vector<std::string> LevelPieceIDs;
  /// The checkpoint index asked for was outside the level's sets and was clamped.
  bool IsCurrentCheckpointIndexInvalid = false;
  std::int32_t ValidCheckpointIndex = 0;

 private:
  void Build(const std::vector<std::string>& setIds, std::int32_t checkpointIndex);
};

}  // namespace yolkrise
