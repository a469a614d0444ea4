#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

/// One tier of a house object: the parts shown together at that tier and where the title's
/// house buttons stand then.
struct HouseTier {
  std::int32_t Tier = 0;  // "_Tier"
  std::vector<engine::Ref<engine::GameObject>> TierSprites;
  float CoinGeneratorButtonPosY = 0.0f;
  float CoinGeneratorTimerPosY = 0.0f;
  float UpgradeButtonPosY = 0.0f;
};

template <class V>
void Fields(V& v, HouseTier& t) {
  v("_Tier", t.Tier);
  v("_TierSprites", t.TierSprites);
  v("_CoinGeneratorButtonPosY", t.CoinGeneratorButtonPosY);
  v("_CoinGeneratorTimerPosY", t.CoinGeneratorTimerPosY);
  v("_UpgradeButtonPosY", t.UpgradeButtonPosY);
}

/// The parts of a house object tier by tier, thirteen tiers, and its upgrade smoke.
class HouseProgressionController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("HouseProgressionController")
 public:
  static constexpr std::int32_t kTierCount = 13;
  static constexpr float kNoPosition = -9999.0f;
  static constexpr float kSmokeSeconds = 0.517f;

  /// Shows the tier's parts alone; a tier above the thirteenth (or below the first) changes
  /// nothing.
  void EnableTierComponentsForTier(std::int32_t tier);
  void HideAllTierComponents();
  float CoinGeneratorButtonPosYForTier(std::int32_t tier) const;
  float CoinGeneratorTimerPosYForTier(std::int32_t tier) const;
  /// None at the last tier and above: there is nothing to upgrade to.
  float UpgradeButtonPosYForTier(std::int32_t tier) const;
  void ShowAnimatedSmokeForUpgrade();

  const std::array<HouseTier, kTierCount>& HouseTierList() const { return m_tiers; }

  template <class V>
  friend void Fields(V& v, HouseProgressionController& c) {
    static constexpr const char* kNames[kTierCount] = {
        "_HouseTierOne",  "_HouseTierTwo",    "_HouseTierThree",  "_HouseTierFour",  "_HouseTierFive",
        "_HouseTierSix",  "_HouseTierSeven",  "_HouseTierEight",  "_HouseTierNine",  "_HouseTierTen",
        "_HouseTierEleven", "_HouseTierTwelve", "_HouseTierThirteen"};
    for (std::size_t i = 0; i < c.m_tiers.size(); ++i) v(kNames[i], c.m_tiers[i]);
    v("_AnimatedSmoke", c.m_animatedSmoke);
  }

 private:
  const HouseTier* TierEntry(std::int32_t tier) const;
  engine::Routine SmokeRoutine();

  std::array<HouseTier, kTierCount> m_tiers;
  engine::Ref<engine::GameObject> m_animatedSmoke;
};

}  // namespace yolkrise
