#pragma once

namespace yolkrise {

class ITaggedObject;

/// The shared tag tests. An object without a tagged object (null) carries no flags, so every
/// test is false for it.
class TagRules {
 public:
  /// `PlayerHead` or `PlayerBody`.
  static bool IsPlayer(const ITaggedObject* object);
  /// Any of the terrain flags, spikes included.
  static bool IsTerrain(const ITaggedObject* object);
  /// An enemy outside the mini-game; otherwise a spike that is not an enemy. An enemy is
  /// harmless in the mini-game even when it also carries `TerrainSpike`.
  static bool IsFatalToPlayer(const ITaggedObject* object);
};

}  // namespace yolkrise
