#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/facades/house_progression_utility.hpp"

namespace yolkrise::testing {

/// A house that has made coins (five unless the test says), with its coin generator's button
/// on the screen and no level-end house; registered with the house facade while it lives.
struct GeneratingHouse : IHouseProgression {
  GeneratingHouse() { HouseProgressionUtility::Register(this); }
  ~GeneratingHouse() override { HouseProgressionUtility::Register(nullptr); }
  GeneratingHouse(const GeneratingHouse&) = delete;
  GeneratingHouse& operator=(const GeneratingHouse&) = delete;

  void PlaceHouse(engine::Vec3) override {}
  bool HasLevelEndHouseProgressionController() const override { return false; }
  void EnableTierComponentsForCurrentTier() override {}
  void HideAllTierComponents() override {}
  void HandleLevelEndHouseLoaded(engine::GameObject&) override {}
  std::shared_ptr<const YolkriseSkinnableObject> FindHouseSkin(std::string_view) const override { return nullptr; }
  std::optional<engine::Vec3> PlayerStartPosition(const engine::GameObject&) const override { return std::nullopt; }
  std::int32_t CoinsGenerated() const override { return generated; }
  float CoinGeneratorButtonPosY() const override { return 0.0f; }

  std::int32_t generated = 5;
};

}  // namespace yolkrise::testing
