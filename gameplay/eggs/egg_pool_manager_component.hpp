#pragma once

#include "gameplay/eggs/egg_pool_base.hpp"

namespace yolkrise {

/// The pool of plain eggs.
class EggPoolManagerComponent : public EggPoolBase {
  ENGINE_COMPONENT("EggPoolManagerComponent")
 public:
  engine::AssetReference SkinFor(const EggController&) const override { return m_eggAsset; }

 protected:
  void RegisterWithFacade() override;
  /// An unknown skin changes nothing.
  void ApplySkin(const YolkriseSkinnableObject* skin) override;

 private:
  engine::AssetReference m_eggAsset;
};

}  // namespace yolkrise
