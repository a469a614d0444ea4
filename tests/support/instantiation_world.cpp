/*
 * Clears the shared instantiator and addressables in the destructor's body, which runs before the
 * world and its game manager are destroyed.
 */
#include "tests/support/instantiation_world.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"
#include "engine/assets/addressables.hpp"

namespace yolkrise::testing {

InstantiationWorld::~InstantiationWorld() {
  vantrel::assets::AddressedAssetInstantiator::Init(nullptr);
  engine::Addressables::Reset();
}

void InstantiationWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
}

}  // namespace yolkrise::testing
