#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Measures how long the first game scene takes to load and reports the launch with it,
/// once per process; then it removes itself. Scenes loaded before a logger exists, and
/// scenes of other names, are ignored.
class LoadingTimerComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LoadingTimerComponent")
 public:
  /// The first game scene's name.
  std::string NextSceneName;
  bool IsDone() const { return m_done; }

  template <class V>
  friend void Fields(V& v, LoadingTimerComponent& c) {
    v("_NextSceneName", c.NextSceneName);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void StopListening();

  double m_startTime = 0.0;
  bool m_done = false;
  int m_subscription = 0;
};

}  // namespace yolkrise
