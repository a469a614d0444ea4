/*
 * Updates the registered cameras in list order once a frame. The list holds refs, which read as
 * empty once their camera is gone, and the frame pass sweeps such entries out when its loop is
 * done.
 */
#include "engine/camera/follow_camera_system.hpp"

#include <algorithm>

#include "engine/camera/follow_camera.hpp"
#include "engine/loop/world.hpp"
#include "engine/time/time.hpp"

namespace engine {

FollowCameraSystem& FollowCameraSystem::Install(World& world) {
  // Repeated calls return the same system, so cameras already registered stay registered.
  if (auto* existing = world.GetSystem<FollowCameraSystem>()) return *existing;
  return world.AddSystem<FollowCameraSystem>(world.GetTime());
}

FollowCameraSystem* FollowCameraSystem::Current() {
  World* world = World::TryCurrent();
  return world ? world->GetSystem<FollowCameraSystem>() : nullptr;
}

void FollowCameraSystem::Register(FollowCamera& camera) {
  // Registering a camera again moves it to the end, so it is updated once a frame and last.
  Unregister(camera);
  m_cameras.emplace_back(camera);
}

void FollowCameraSystem::Unregister(FollowCamera& camera) {
  const InstanceId id = camera.GetInstanceId();
  std::erase_if(m_cameras, [id](const Ref<FollowCamera>& r) { return r.Id() == id; });
}

void FollowCameraSystem::OnPostLateUpdate() {
  const double dt = m_time.DeltaTime();
  m_updating = m_cameras;  // an update may enable or disable others; kept, so no list a frame
  for (const Ref<FollowCamera>& ref : m_updating)
    if (FollowCamera* camera = ref.Get()) camera->UpdateCamera(dt);
  std::erase_if(m_cameras, [](const Ref<FollowCamera>& r) { return !r; });
}

}  // namespace engine
