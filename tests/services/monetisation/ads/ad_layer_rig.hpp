#pragma once

#include <memory>
#include <string>

#include "core/features/global_context.hpp"
#include "engine/loop/world.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "tests/support/routine_host.hpp"

namespace yolkrise::testing {

/// The ad layer alone in a world on the virtual clock: its feature (updated every frame as
/// the feature list would) over the SDK stand-in, with a global context for its waits.
struct AdLayerRig {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::World world;
  RoutineHost& host = world.CreateGameObject("Host").AddComponent<RoutineHost>();
  std::shared_ptr<vantrel::ads::VantadsFeature> feature = std::make_shared<vantrel::ads::VantadsFeature>();

  AdLayerRig() {
    vantrel::features::GlobalContext::Set(&host);
    feature->SdkInitializer().Sdk().SetClosesByItself(true);
  }
  ~AdLayerRig() { vantrel::features::GlobalContext::Set(nullptr); }

  engine::ads::AdSdk& Sdk() { return feature->SdkInitializer().Sdk(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Step(kFrame);
      feature->OnUpdate(static_cast<float>(kFrame));
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  /// A provider configuration that the factory makes a provider of.
  static vantrel::ads::VantadsProviderConfig Provider(std::string id, std::string className, int priority,
                                                      std::string unit) {
    vantrel::ads::VantadsProviderConfig c;
    c.ClassName = std::move(className);
    c.IsEnabled = true;
    c.Identifier = std::move(id);
    c.Priority = priority;
    c.ConfigurationValue1 = std::move(unit);
    c.Countries = "all";
    return c;
  }
};

}  // namespace yolkrise::testing
