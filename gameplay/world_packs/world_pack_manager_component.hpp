#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/records/world_pack_config.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "gameplay/world_packs/world_pack.hpp"

namespace yolkrise {

/// Groups the classic levels into the configured worlds and keeps the world of the current
/// level. Levels beyond the last world wrap around: a level's place in the worlds is its
/// number modulo the levels of all worlds, a remainder of 0 counting as the last level.
class WorldPackManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                  public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("WorldPackManagerComponent")
 public:
  /// Sorts the configured packs by order, then computes their ranges and links (one frame
  /// after the other, as the data arrives).
  engine::Routine InitialiseComponent() override;

  /// Builds the packs at once from a list, as the second start-up step does. With no level
  /// in any pack the levels would have no place: that is logged and one default world
  /// holding every level stands in.
  void SetWorldPacks(std::vector<WorldPackConfig> packs);

  std::shared_ptr<const IWorldPack> GetCurrentWorldPack() const { return m_currentWorldPack; }
  const std::vector<std::shared_ptr<WorldPack>>& WorldPacks() const { return m_worldPacks; }
  std::int32_t TotalWorldLevelCount() const { return m_totalWorldLevelCount; }

  /// Makes the pack of `level` current: found by range when there is none yet or `force` is
  /// set; otherwise the chain moves on to the next world once the level has left the
  /// current one.
  void SetNextWorldPack(std::int32_t level, bool force);
  /// The level's 0-based place in the pack (for a level of that pack).
  std::int32_t GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level) const;
  /// The pack's first level in the pass over all worlds that holds `level`.
  std::int32_t GetLevelRangeMinInCurrentLoop(const IWorldPack& pack, std::int32_t level) const;
  /// The level's place in the worlds, from 1 to the levels of all worlds.
  std::int32_t GetLevelPositionInCycle(std::int32_t level) const;

 private:
  static std::vector<WorldPackConfig> TakeConfiguredPacks();
  std::vector<WorldPackConfig> WithDefaultWhenEmpty(std::vector<WorldPackConfig> packs) const;

  std::shared_ptr<const IWorldPack> m_currentWorldPack;
  std::vector<WorldPackConfig> m_pendingPacks;
  std::vector<std::shared_ptr<WorldPack>> m_worldPacks;
  std::int32_t m_totalWorldLevelCount = 0;
};

}  // namespace yolkrise
