#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/records/world_pack_config.hpp"
#include "gameplay/world_packs/i_world_pack.hpp"

namespace yolkrise {

/// One configured world pack with what start-up computes for it: its level range and its
/// neighbours. Neighbours are held weakly, since packs link each other in a ring; the world
/// pack manager owns every pack of one set-up.
class WorldPack final : public IWorldPack {
 public:
  explicit WorldPack(WorldPackConfig config) : m_config(std::move(config)) {}

  const WorldPackConfig& Config() const { return m_config; }
  bool IsPooled() const { return m_config.IsPooled; }
  std::int32_t Order() const { return m_config.Order; }

  const std::string& GetID() const override { return m_config.WorldID; }
  const std::string& GetThemeID() const override { return m_config.ThemeID; }
  std::int32_t GetLevelCount() const override { return m_config.LevelCount; }
  std::shared_ptr<const IWorldPack> GetNextWorld() const override { return m_nextWorld.lock(); }
  std::shared_ptr<const IWorldPack> GetPreviousWorld() const override { return m_previousWorld.lock(); }
  const std::string& GetMiniGameID() const override { return m_config.MiniGameID; }
  /// A position from 1 up to one past the last level counts: the mini-game may follow it.
  bool HasMiniGame() const override {
    return m_config.MiniGamePosition > 0 && m_config.MiniGamePosition <= m_config.LevelCount + 1;
  }
  std::int32_t GetMiniGamePosition() const override { return m_config.MiniGamePosition; }
  std::int32_t GetLevelRangeMin() const override { return m_levelRangeMin; }
  std::int32_t GetLevelRangeMax() const override { return m_levelRangeMax; }

  void SetNextWorld(const std::shared_ptr<const WorldPack>& next) { m_nextWorld = next; }
  void SetPreviousWorld(const std::shared_ptr<const WorldPack>& previous) { m_previousWorld = previous; }
  void SetLevelRange(std::int32_t min, std::int32_t max) {
    m_levelRangeMin = min;
    m_levelRangeMax = max;
  }

 private:
  WorldPackConfig m_config;
  std::weak_ptr<const WorldPack> m_nextWorld;
  std::weak_ptr<const WorldPack> m_previousWorld;
  std::int32_t m_levelRangeMin = 0;
  std::int32_t m_levelRangeMax = 0;
};

}  // namespace yolkrise
