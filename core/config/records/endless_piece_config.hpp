#pragma once

#include <string>

namespace yolkrise {

/// One entry of the endless mode's pieces (list `EndlessPieceListConfig`): a level piece name, or a
/// level piece set ID when it contains "LPSet".
struct EndlessPieceConfig {
  std::string PieceName;
  bool IsEnabled = false;
};

template <class V>
void Fields(V& v, EndlessPieceConfig& r) {
  v("PieceName", r.PieceName);
  v("IsEnabled", r.IsEnabled);
}

}  // namespace yolkrise
