#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Puts a daily reset into the registry under its name for as long as this object lives.
class DailyFeatureResetIdentityCompnent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("DailyFeatureResetIdentityCompnent")
 public:
  template <class V>
  friend void Fields(V& v, DailyFeatureResetIdentityCompnent& c) {
    v("_Component", c.m_component);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<DailyFeatureResetComponent> m_component;
};

}  // namespace yolkrise
