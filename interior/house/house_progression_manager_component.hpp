#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/facades/house_progression_utility.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "core/skins/skinnable_object_database.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

struct HouseProgressionConfig;
struct HouseProgressionTracker;
class HouseProgressionController;

/// Where the bird starts in front of a house object: the placeholder's world position.
class HousePlayerStartPosition : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("HousePlayerStartPosition")
 public:
  std::optional<engine::Vec3> StartPosition() const;

  template <class V>
  friend void Fields(V& v, HousePlayerStartPosition& c) {
    v("_StartPositionPlaceholder", c.m_placeholder);
  }

 private:
  engine::Ref<engine::GameObject> m_placeholder;
};

/// The house's tier: saved in the save file, raised by the title's upgrade and by every
/// finished interior room, shown on the title's house and on the house at the level end, and
/// setting the coins the houses' generators pay and the next tier's requirement.
class HouseProgressionManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                         public vantrel::runtime::IGameComponent,
                                         public IHouseProgression {
  ENGINE_COMPONENT("HouseProgressionManagerComponent")
 public:
  static constexpr std::string_view kBeatLevelType = "houseprogression.beatlevel";
  static constexpr std::string_view kOwnSkinsType = "houseprogression.ownskins";

  /// Once per start: a save without the version it last started with begins again at the
  /// first tier; the version is then written with the tier.
  engine::Routine InitialiseComponent() override;

  /// The tracker cannot go higher: no tiers are configured, or it stands at or above the
  /// last (tiers dropped remotely leave a save above the count, which must not climb on).
  static bool IsTierMax();
  std::int32_t CurrentTier() const override;
  const HouseProgressionConfig* CurrentConfig() const;

  std::int32_t CoinsGenerated() const override;
  std::int32_t UpgradeRequirement() const;
  std::int32_t CoinRequirement() const override;
  std::string UpgradeType() const override;
  std::string RequirementText() const override;
  float CoinGeneratorButtonPosY() const override;
  float CoinGeneratorTimerPosY() const;
  float UpgradeButtonPosY() const override;
  bool IsUpgradeConditionSatisfied(const std::string& type) const override;
  bool HasEnoughCoinsForUpgrade() const;
  bool CanUpgradeForUpgradeType(const std::string& type) const override;
  /// One tier up (nothing at the last): the houses show it, the upgrade is announced, logged
  /// and saved. It checks no requirement and takes no coins; callers check first.
  void AttemptTierUpgrade() override;

  void PlaceHouse(engine::Vec3 position) override;
  bool HasLevelEndHouseProgressionController() const override { return m_levelEndHouse.Get() != nullptr; }
  void EnableTierComponentsForCurrentTier() override;
  void HideAllTierComponents() override;
  void HandleLevelEndHouseLoaded(engine::GameObject& house) override;
  std::shared_ptr<const YolkriseSkinnableObject> FindHouseSkin(std::string_view key) const override;
  std::optional<engine::Vec3> PlayerStartPosition(const engine::GameObject& house) const override;

  /// The title's house has loaded: its controller shows the current tier.
  void HouseSkinFinishedLoading();
  /// Shows the current tier's parts on the title's house, or hides them all.
  void EnableComponentsForCurrentTier(bool show);
  HouseProgressionController* DisplayedHouse() const { return m_displayedHouse.Get(); }
  HouseProgressionController* LevelEndHouse() const { return m_levelEndHouse.Get(); }
  void SetDisplayedHouse(HouseProgressionController* house);

  vantrel::runtime::Event<>& HouseProgressionUpgradeSucceeded() { return m_upgradeSucceeded; }

  template <class V>
  friend void Fields(V& v, HouseProgressionManagerComponent& c) {
    v("_Display", c.m_display);
    v("_Database", c.m_database);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RefreshTier();
  static HouseProgressionTracker* Tracker();

  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_display;
  engine::AssetRef<vantrel::runtime::SkinnableObjectDatabase> m_database;
  engine::Ref<HouseProgressionController> m_displayedHouse;
  engine::Ref<HouseProgressionController> m_levelEndHouse;
  vantrel::runtime::Event<> m_upgradeSucceeded;
};

}  // namespace yolkrise
