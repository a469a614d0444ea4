#pragma once

#include <vector>

#include "gameplay/eggs/egg_pool_base.hpp"

namespace yolkrise {

/// The pool of ordered eggs: a sequence of looks repeated along the stack, available while
/// the current skin defines one. The looks are dealt out in creation order, so that the
/// oldest-first hand-out shows them in their sequence.
class OrderedEggPoolManagerComponent : public EggPoolBase {
  ENGINE_COMPONENT("OrderedEggPoolManagerComponent")
 public:
  bool IsAvailable() const { return m_isAvailable; }
  /// Look number k modulo the sequence's length for the k-th egg the pool made.
  engine::AssetReference SkinFor(const EggController& egg) const override;

 protected:
  void RegisterWithFacade() override;
  void ApplySkin(const YolkriseSkinnableObject* skin) override;

 private:
  bool m_isAvailable = false;
  std::vector<engine::AssetReference> m_orderedEggAssets;
};

}  // namespace yolkrise
