/*
 * Brings an egg pool up and passes skin changes on to its eggs.
 */
#include "gameplay/eggs/egg_pool_base.hpp"

#include "core/skins/player_skin_database_service.hpp"
#include "gameplay/eggs/egg_controller.hpp"

namespace yolkrise {

engine::Routine EggPoolBase::InitialiseComponent() {
  // Filled first, so the pool is registered with its initial eggs in place.
  FillInitialPool();
  RegisterWithFacade();
  co_return;
}

void EggPoolBase::ChangeEggSkins(std::string_view skinKey) {
  // Keeps the skin alive while ApplySkin works on the raw pointer.
  const std::shared_ptr<const YolkriseSkinnableObject> skin = PlayerSkinDatabaseService::Find(skinKey);
  ApplySkin(skin.get());
}

void EggPoolBase::ReskinEggs() {
  for (const engine::Ref<PoolableObject>& object : AllObjects())
    if (PoolableObject* poolable = object.Get())
      if (EggController* egg = poolable->GetComponent<EggController>()) egg->SetSkin(SkinFor(*egg));
}

}  // namespace yolkrise
