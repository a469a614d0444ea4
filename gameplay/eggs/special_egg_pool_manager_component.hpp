#pragma once

#include "gameplay/eggs/egg_pool_base.hpp"

namespace yolkrise {

/// The pool of the special egg: a distinct look for the first egg of a stack, available
/// while the current skin defines one.
class SpecialEggPoolManagerComponent : public EggPoolBase {
  ENGINE_COMPONENT("SpecialEggPoolManagerComponent")
 public:
  bool IsAvailable() const { return m_isAvailable; }
  engine::AssetReference SkinFor(const EggController&) const override { return m_specialEggAsset; }

 protected:
  void RegisterWithFacade() override;
  /// Without a special egg the pool becomes unavailable and its eggs keep their look.
  void ApplySkin(const YolkriseSkinnableObject* skin) override;

 private:
  bool m_isAvailable = false;
  engine::AssetReference m_specialEggAsset;
};

}  // namespace yolkrise
