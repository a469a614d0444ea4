#pragma once

#include <string_view>

namespace yolkrise {

/// Orders version texts part by part ("1.0.0.9" below "1.0.0.10"), for the migration of what
/// early versions kept. Each part is left-padded with "0" to three characters and compared
/// as text, so "04" equals "4" and a part of four characters or more compares unpadded (1000
/// ranks below 999); a version that is a leading piece of the other ranks below it ("1.0"
/// below "1.0.0"). Any text is accepted.
class VersionComparer final {
 public:
  VersionComparer() = delete;

  /// -1, 0 or 1 as a ranks below, level with or above b.
  static int CompareVersions(std::string_view a, std::string_view b);
};

}  // namespace yolkrise
