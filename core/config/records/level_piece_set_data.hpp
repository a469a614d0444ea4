#pragma once

#include <string>

namespace yolkrise {

/// A named run of level pieces (list `LevelPieceSet`); `LevelPieces` holds piece IDs separated by
/// ':'.
struct LevelPieceSetData {
  std::string SetID;
  std::string LevelPieces;
};

template <class V>
void Fields(V& v, LevelPieceSetData& r) {
  v("SetID", r.SetID);
  v("LevelPieces", r.LevelPieces);
}

}  // namespace yolkrise
