#include "gameplay/bullets/bullet_pool_manager_component.hpp"

#include "gameplay/bullets/bullet_pool_utility.hpp"

namespace yolkrise {

engine::Routine BulletPoolManagerComponent::InitialiseComponent() {
  FillInitialPool();
  BulletPoolUtility::Register(this);
  co_return;
}

}  // namespace yolkrise
