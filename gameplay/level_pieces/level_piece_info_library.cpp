/*
 * Finds a piece's length record by a linear search and returns a pointer into the library's own
 * list, or null without a match.
 */
#include "gameplay/level_pieces/level_piece_info_library.hpp"

#include <algorithm>

namespace yolkrise {

const LevelPieceInfo* LevelPieceInfoLibrary::GetLevelPieceInfoWithID(std::string_view pieceId) const {
  const auto it = std::find_if(m_levelPieceInfoList.begin(), m_levelPieceInfoList.end(),
                               [&](const LevelPieceInfo& info) { return info.PieceID == pieceId; });
  return it == m_levelPieceInfoList.end() ? nullptr : &*it;
}

}  // namespace yolkrise
