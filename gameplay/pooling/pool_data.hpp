#pragma once

#include <cstdint>

#include "engine/scene/asset_ref.hpp"
#include "engine/scene/prefab.hpp"

namespace yolkrise {

/// The settings of one pool, from its scene data.
struct PoolData {
  /// The template copied for every object; its root carries a `PoolableObject`.
  engine::AssetRef<engine::Prefab> ObjectToPool;
  /// Objects made by `FillInitialPool`.
  std::int32_t InitialAmount = 0;
  /// Most inactive objects held; used only when the pool is not expandable.
  std::int32_t MaxAmount = 0;
  /// Makes a new object whenever the pool is empty, and never caps its queue.
  bool Expandable = false;
};

template <class V>
void Fields(V& v, PoolData& d) {
  v("ObjectToPool", d.ObjectToPool);
  v("InitialAmount", d.InitialAmount);
  v("MaxAmount", d.MaxAmount);
  v("Expandable", d.Expandable);
}

}  // namespace yolkrise
