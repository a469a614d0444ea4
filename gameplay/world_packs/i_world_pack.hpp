#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace yolkrise {

/// A world: a run of consecutive levels sharing a theme, perhaps with a mini-game.
class IWorldPack {
 public:
  virtual ~IWorldPack() = default;

  virtual const std::string& GetID() const = 0;
  virtual const std::string& GetThemeID() const = 0;
  virtual std::int32_t GetLevelCount() const = 0;
  /// The world played after this one; none after the last world when no world is pooled.
  virtual std::shared_ptr<const IWorldPack> GetNextWorld() const = 0;
  virtual std::shared_ptr<const IWorldPack> GetPreviousWorld() const = 0;
  virtual const std::string& GetMiniGameID() const = 0;
  virtual bool HasMiniGame() const = 0;
  virtual std::int32_t GetMiniGamePosition() const = 0;
  /// First and last level of the world, counted over all worlds from 1.
  virtual std::int32_t GetLevelRangeMin() const = 0;
  virtual std::int32_t GetLevelRangeMax() const = 0;
};

}  // namespace yolkrise
