#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/event.hpp"
#include "engine/statics/static_slot.hpp"
#include "engine/math/vec.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

class YolkriseSkinnableObject;

/// What the interior rooms' house progression offers the game scene: the house in the level,
/// its tiers, its skins and the house at the level end.
class IHouseProgression {
 public:
  virtual ~IHouseProgression() = default;
  /// Puts the house of the level where the level stands it.
  virtual void PlaceHouse(engine::Vec3 position) = 0;
  /// Whether the level end's house has handed over its progression controller.
  virtual bool HasLevelEndHouseProgressionController() const = 0;
  /// The level end's house shows the components of the current tier, or none of them.
  virtual void EnableTierComponentsForCurrentTier() = 0;
  virtual void HideAllTierComponents() = 0;
  /// The level end's house display loaded this object: its controller is taken and shows the
  /// current tier.
  virtual void HandleLevelEndHouseLoaded(engine::GameObject& house) = 0;
  /// The house skin under the label.
  virtual std::shared_ptr<const YolkriseSkinnableObject> FindHouseSkin(std::string_view key) const = 0;
  /// Where the bird starts at this house object, when it marks a place.
  virtual std::optional<engine::Vec3> PlayerStartPosition(const engine::GameObject& house) const = 0;
  /// The title's house buttons: the upgrade on offer and its price and condition, the coins the
  /// house has made since they were last collected, and where the two buttons stand.
  virtual std::string UpgradeType() const { return {}; }
  virtual bool CanUpgradeForUpgradeType(const std::string& /*type*/) const { return false; }
  virtual bool IsUpgradeConditionSatisfied(const std::string& /*type*/) const { return false; }
  virtual std::int32_t CoinRequirement() const { return kNoRequirement; }
  virtual std::string RequirementText() const { return {}; }
  virtual float UpgradeButtonPosY() const { return kNoButtonHeight; }
  virtual float CoinGeneratorButtonPosY() const { return kNoButtonHeight; }
  virtual std::int32_t CoinsGenerated() const { return kNoCoinsGenerated; }
  virtual void AttemptTierUpgrade() {}
  virtual std::int32_t CurrentTier() const { return 0; }

  static constexpr std::int32_t kNoRequirement = -1;
  static constexpr float kNoButtonHeight = -9999.0f;
  static constexpr std::int32_t kNoCoinsGenerated = -1;
};

/// The house progression facade. While none is registered there is no house, no tier
/// controller, no house skin and no start place; the commands do nothing.
class HouseProgressionUtility {
 public:
  /// The house progression component registers itself when it is created; null unregisters it.
  static void Register(IHouseProgression* progression) { s_progression = progression; }
  static bool IsRegistered() { return s_progression != nullptr; }
  static bool IsRegistered(const IHouseProgression* progression) { return s_progression == progression; }

  /// Raised by the house progression component when a house skin has loaded.
  static vantrel::runtime::Event<>& HouseSkinLoadingFinished() { return s_houseSkinLoadingFinished; }
  static std::string UpgradeType() { return s_progression ? s_progression->UpgradeType() : std::string(); }
  static bool CanUpgradeForUpgradeType(const std::string& type) {
    return s_progression && s_progression->CanUpgradeForUpgradeType(type);
  }
  static bool IsUpgradeConditionSatisfied(const std::string& type) {
    return s_progression && s_progression->IsUpgradeConditionSatisfied(type);
  }
  static std::int32_t CoinRequirement() { return s_progression ? s_progression->CoinRequirement() : IHouseProgression::kNoRequirement; }
  static std::string RequirementText() { return s_progression ? s_progression->RequirementText() : std::string(); }
  static float UpgradeButtonPosY() { return s_progression ? s_progression->UpgradeButtonPosY() : IHouseProgression::kNoButtonHeight; }
  static float CoinGeneratorButtonPosY() {
    return s_progression ? s_progression->CoinGeneratorButtonPosY() : IHouseProgression::kNoButtonHeight;
  }
  static std::int32_t CoinsGenerated() { return s_progression ? s_progression->CoinsGenerated() : IHouseProgression::kNoCoinsGenerated; }
  static void AttemptTierUpgrade() {
    if (s_progression) s_progression->AttemptTierUpgrade();
  }
  static std::int32_t CurrentTier() { return s_progression ? s_progression->CurrentTier() : 0; }

  static void PlaceHouse(engine::Vec3 position) {
    if (s_progression) s_progression->PlaceHouse(position);
  }
  static bool HasLevelEndHouseProgressionController() {
    return s_progression && s_progression->HasLevelEndHouseProgressionController();
  }
  static void EnableTierComponentsForCurrentTier() {
    if (s_progression) s_progression->EnableTierComponentsForCurrentTier();
  }
  static void HideAllTierComponents() {
    if (s_progression) s_progression->HideAllTierComponents();
  }
  static void HandleLevelEndHouseLoaded(engine::GameObject& house) {
    if (s_progression) s_progression->HandleLevelEndHouseLoaded(house);
  }
  static std::shared_ptr<const YolkriseSkinnableObject> FindHouseSkin(std::string_view key) {
    return s_progression ? s_progression->FindHouseSkin(key) : nullptr;
  }
  static std::optional<engine::Vec3> PlayerStartPosition(const engine::GameObject& house) {
    return s_progression ? s_progression->PlayerStartPosition(house) : std::nullopt;
  }

 private:
  static inline engine::StaticSlot<IHouseProgression*> s_progression;
  static constinit inline vantrel::runtime::Event<> s_houseSkinLoadingFinished;
};

}  // namespace yolkrise
