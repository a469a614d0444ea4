#pragma once

#include <memory>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skinnable_object_database.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

/// The run's catalogue of player skins by key: the shipped database, extended with
/// downloaded skins. It works on its own copy, so the shipped resource (shared by the whole
/// process) never changes. Registered with `PlayerSkinDatabaseService` at start-up.
class PlayerSkinDatabaseManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                           public vantrel::runtime::IGameComponent,
                                           public vantrel::runtime::IOrderedGameComponent,
                                           public IPlayerSkinDatabase {
  ENGINE_COMPONENT("PlayerSkinDatabaseManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::SkinDatabaseManager;
  }

  vantrel::runtime::SkinnableObjectDatabase* PlayerSkinDatabase() const { return m_database.get(); }

  std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const override;
  /// Refuses, logged, a skin whose key is not a plain key: keys are stored in comma-joined
  /// lists and name files.
  void Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) override;
  void Clear() override;

  template <class V>
  friend void Fields(V& v, PlayerSkinDatabaseManagerComponent& c) {
    v("_PlayerSkinDatabaseDefault", c.m_databaseDefault);
  }

 protected:
  void OnDestroy() override;

 private:
  engine::AssetRef<vantrel::runtime::SkinnableObjectDatabase> m_databaseDefault;
  std::shared_ptr<vantrel::runtime::SkinnableObjectDatabase> m_database;
};

}  // namespace yolkrise
