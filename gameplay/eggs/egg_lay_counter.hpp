#pragma once

namespace yolkrise {

/// Records a laid egg in the save file, the skin-unlock progress, the run statistics and,
/// in a live-event challenge, the live-event missions.
class EggLayCounter {
 public:
  static void Increment();
};

}  // namespace yolkrise
