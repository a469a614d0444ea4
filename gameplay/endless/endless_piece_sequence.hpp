#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/records/endless_piece_config.hpp"

namespace yolkrise {

/// The piece names of the challenge level, in the order the endless generator lays them:
/// content, connector, content, connector, ... starting with content. A content piece is
/// drawn uniformly from the enabled entries; an entry naming a level piece set ("LPSet" in
/// its name) is played through in its stored order before the next draw.
class EndlessPieceSequence {
 public:
  static constexpr std::string_view kConnectorPieceName = "PC3";
  static constexpr std::string_view kSetMarker = "LPSet";

  /// Picks an index from 0 to the count, count excluded.
  using RandomIndex = std::function<int(int count)>;

  /// The enabled entries; without a picker the engine's random numbers are used.
  explicit EndlessPieceSequence(std::vector<EndlessPieceConfig> configs, RandomIndex random = {});

  /// The name of the next piece to lay; never empty.
  std::string NextPieceName();
  /// The next content piece. With no enabled entry, or a drawn set that gives no piece,
  /// the connector stands in (logged), so the level always goes on.
  std::string NextContentPieceName();

 private:
  std::string RandomContentPieceName();
  /// Queues the pieces of the set; a set without data is reported and queues nothing.
  void AddPiecesOfSet(const std::string& setId);
  std::string TakePendingPiece();

  std::vector<EndlessPieceConfig> m_configs;
  RandomIndex m_random;
  std::deque<std::string> m_pendingSetPieces;
  bool m_connectorNext = false;
};

}  // namespace yolkrise
