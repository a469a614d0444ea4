#pragma once

#include <memory>
#include <vector>

#include "core/features/context.hpp"
#include "core/features/feature.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::features {

/// The ordered features of the application (data of the asset; entries may be empty).
/// Asleep until `Init` has walked every feature: pause, resume and per-frame calls that
/// arrive before are dropped, not replayed. Main thread only.
class FeatureList : public runtime::VantrelConfigAsset {
 public:
  std::vector<std::shared_ptr<Feature>> Features;

  /// Falls asleep and sorts the features into those that want pause, resume and
  /// per-frame calls (a feature may want several).
  void OnAwake();
  /// Initialises every feature once, in array order, logging each; then wakes. A
  /// feature that throws ends the walk, and the list stays asleep.
  void Init(IContext& context);
  void OnPause();
  void OnResume();
  void OnUpdate(float deltaTime);

  bool Awoke() const { return m_awoke; }

 private:
  // Features kept by the interface they answer; `Features` owns them. The per-frame ones
  // are kept as that interface, cast once here rather than in every frame.
  std::vector<Feature*> m_pausables;
  std::vector<Feature*> m_resumables;
  std::vector<IUpdateable*> m_updateables;
  bool m_awoke = false;
};

/// In data a list names its features in order; an entry may be null (left empty).
template <class V>
void Fields(V& v, FeatureList& list) {
  ConfigAssetFields(v, list);
  v("Features", list.Features);
}

}  // namespace vantrel::features
