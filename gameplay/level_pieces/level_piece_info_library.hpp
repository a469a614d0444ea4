#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"

namespace yolkrise {

/// How much length a piece adds to a level.
struct LevelPieceInfo {
  std::string PieceID;
  std::int32_t PieceLength = 0;
};

template <class V>
void Fields(V& v, LevelPieceInfo& r) {
  v("PieceID", r.PieceID);
  v("PieceLength", r.PieceLength);
}

/// The length records of every piece a level may use (a resource of the assets).
class LevelPieceInfoLibrary : public vantrel::runtime::VantrelConfigAsset {
 public:
  static constexpr std::string_view kResourcePath = "LevelPieceInfoLibrary";

  const std::vector<LevelPieceInfo>& LevelPieceInfoList() const { return m_levelPieceInfoList; }
  /// The first record of exactly that ID (letter case counts), or none.
  const LevelPieceInfo* GetLevelPieceInfoWithID(std::string_view pieceId) const;

  template <class V>
  friend void Fields(V& v, LevelPieceInfoLibrary& r) {
    v("_LevelPieceInfoList", r.m_levelPieceInfoList);
  }

 private:
  std::vector<LevelPieceInfo> m_levelPieceInfoList;
};

}  // namespace yolkrise
