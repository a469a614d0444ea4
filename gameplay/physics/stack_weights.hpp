#pragma once

namespace yolkrise {

/// The weights and the loose-from-stack delay of the bird and the eggs from the physics
/// configuration: the shooty values in a mini-game, the bird's values otherwise; 0 without a
/// configuration.
class StackWeights {
 public:
  static float Stacked();
  static float Loose();
  static float LooseFromStackDelay();
};

}  // namespace yolkrise
