#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"

namespace yolkrise {

/// Piece names that the mini-game levels are drawn from (a resource of the assets).
class LevelPieceLibrary : public vantrel::runtime::VantrelConfigAsset {
 public:
  static constexpr std::string_view kResourcePath = "LevelPieceLibrary";

  std::vector<std::string> LevelPieceNames;

  std::int32_t GetLibraryCount() const { return static_cast<std::int32_t>(LevelPieceNames.size()); }
  /// A uniformly drawn name; empty for an empty library (no piece is made for it).
  std::string GetRandomPieceName() const;
};

template <class V>
void Fields(V& v, LevelPieceLibrary& r) {
  v("LevelPieceNames", r.LevelPieceNames);
}

}  // namespace yolkrise
