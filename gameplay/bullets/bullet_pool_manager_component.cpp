/*
 * Fills the bullet pool and only then registers it with the static facade, so callers there never
 * meet a pool that has not been filled. A skin change just stores the asset on the bullets; their
 * next spawn loads it.
 */
#include "gameplay/bullets/bullet_pool_manager_component.hpp"

#include "core/skins/player_skin_database_service.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"

namespace yolkrise {

engine::Routine BulletPoolManagerComponent::InitialiseComponent() {
  FillInitialPool();
  BulletPoolUtility::Register(this);
  co_return;
}

void BulletPoolManagerComponent::ChangeBulletSkin(std::string_view skinKey) {
  const std::shared_ptr<const YolkriseSkinnableObject> skin = PlayerSkinDatabaseService::Find(skinKey);
  if (!skin) return;
  // References that no longer resolve, and objects without a BulletController, are passed over.
  for (const engine::Ref<PoolableObject>& object : AllObjects())
    if (PoolableObject* poolable = object.Get())
      if (BulletController* bullet = poolable->GetComponent<BulletController>()) bullet->SetSkin(skin->BulletAsset);
}

}  // namespace yolkrise
