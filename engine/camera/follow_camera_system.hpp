#pragma once

#include <vector>

#include "engine/loop/system.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class FollowCamera;
class Time;
class World;

/// Runs the enabled follow cameras after `LateUpdate`, in the order they were enabled, so
/// that where two drive the same camera the one enabled last has the final word.
class FollowCameraSystem final : public System {
 public:
  explicit FollowCameraSystem(const Time& time) : m_time(time) {}

  /// The world's follow-camera system, added when it has none.
  static FollowCameraSystem& Install(World& world);
  static FollowCameraSystem* Current();

  void Register(FollowCamera& camera);
  void Unregister(FollowCamera& camera);

  void OnPostLateUpdate() override;

 private:
  const Time& m_time;
  std::vector<Ref<FollowCamera>> m_cameras;
  std::vector<Ref<FollowCamera>> m_updating;  // the cameras of the running update
};

}  // namespace engine
