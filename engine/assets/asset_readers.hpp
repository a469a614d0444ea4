#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"

namespace engine {

/// The asset kinds beyond the engine's own, each read by a function the game registers in
/// code under the kind's name. Data names a kind; only a registered reader can make it.
class AssetReaders {
 public:
  /// Makes the asset from the file's bytes, or none with the reason in `error`.
  using Reader = std::function<Asset(std::string name, std::string bytes, std::string& error)>;

  /// Registers (or replaces) the reader of the kind.
  static void Register(std::string kind, Reader reader);
  /// The kind's reader; none for a kind nobody registered.
  static const Reader* Find(std::string_view kind);
  /// Forgets every registered reader (tests start clean).
  static void Reset();
};

}  // namespace engine
