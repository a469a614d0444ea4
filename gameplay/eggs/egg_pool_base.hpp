#pragma once

#include <string_view>

#include "core/runtime/game_component.hpp"
#include "engine/assets/asset_reference.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

class EggController;
class YolkriseSkinnableObject;

/// What the three egg pools share: they fill and register at start-up, re-skin their eggs
/// when the player's skin changes, and tell an egg made after that change (the pool grew,
/// or topped itself up) which look it must wear.
class EggPoolBase : public PoolManagerComponent, public vantrel::runtime::IGameComponent {
 public:
  /// Fills the pool, then registers it with `EggPoolUtility`.
  engine::Routine InitialiseComponent() override;
  /// Looks the skin up and gives the pool's eggs their look of it.
  void ChangeEggSkins(std::string_view skinKey);
  /// The look of the current skin for one of this pool's eggs; empty before any skin.
  virtual engine::AssetReference SkinFor(const EggController& egg) const = 0;

 protected:
  virtual void RegisterWithFacade() = 0;
  /// Records the looks of the skin (none when the database has no such skin).
  virtual void ApplySkin(const YolkriseSkinnableObject* skin) = 0;
  /// Gives every egg of the pool, handed out or not, the look `SkinFor` answers for it.
  void ReskinEggs();
};

}  // namespace yolkrise
