#pragma once

#include <memory>
#include <vector>

#include "core/facades/quality_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/asset_ref.hpp"
#include "ui/quality/quality_parameters_object.hpp"

namespace yolkrise {

/// Picks the quality profile at start-up: the one made for the newest device generation the
/// device still reaches by its year class; profiles of the same year keep their list order.
/// When none qualifies, or the list is empty, the default profile is used. Until then, and
/// without this manager, the quality service answers the default profile.
class QualityManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                      public vantrel::runtime::IGameComponent,
                                      public IQualityManager {
  ENGINE_COMPONENT("QualityManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  void ApplyTargetFrameRate() override;
  QualitySwitches Switches() const override { return CurrentQualityParameters().Switches; }

  /// The profile chosen, or the default one before the choice.
  const QualityParametersObject& CurrentQualityParameters() const;
  /// The profile of the list for a device of that year class (none: the default one).
  static std::shared_ptr<const QualityParametersObject> Select(
      const std::vector<std::shared_ptr<const QualityParametersObject>>& profiles, int yearClass);

  template <class V>
  friend void Fields(V& v, QualityManagerComponent& c) {
    v("_QualityParameters", c.m_qualityParameters);
  }

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::AssetRef<QualityParametersObject>> m_qualityParameters;
  std::shared_ptr<const QualityParametersObject> m_current;
};

}  // namespace yolkrise
