/*
 * Decides whether a bird that hits terrain gets one extra egg. Assist goes from the cheap checks
 * to the terrain probes and the view test, and only then asks the handler for an egg. An egg that
 * is laid closes m_isReady, and CooldownRoutine, run by the handler, opens it again.
 */
#include "gameplay/player/egg_lay_assist.hpp"

#include "engine/loop/world.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/collision/terrain_probe.hpp"

namespace yolkrise {

bool EggLayAssist::Assist(engine::Vec3 p) {
  if (!m_handler || !m_handler->IsEggLayAssistEnabled() || !m_isReady) return false;
  const float now = static_cast<float>(engine::World::Current().GetTime().TimeSinceStart());
  // The window excludes its end: with a window of 0.25 and an egg at 10.0, a hit at 10.2 passes
  // and one at 10.25 is refused.
  if (now - m_handler->LastTimeEggWasLaid() >= m_handler->EggLayAssistWindow()) return false;
  if (TerrainProbe::HasTerrain(p, {0.0f, 1.0f}, 1.0f)) return false;
  if (TerrainProbe::HasTerrain({p.x + 1.0f, p.y + 1.0f, p.z}, {0.0f, 1.0f}, 1.0f)) return false;
  if (!IsAssistPositionVisible(p)) return false;
  // The bird lays one egg at a time: while its last egg is still being laid there is
  // nothing to assist with.
  if (!m_handler->SpawnEgg()) return false;
  m_isReady = false;
  m_handler->StartAssistRoutine(CooldownRoutine(m_handler->EggLayAssistReset()));
  return true;
}

bool EggLayAssist::IsAssistPositionVisible(engine::Vec3 p) const {
  return CameraBoundsHelper::IsPointInsideCameraBounds(RenderCameraComponent::MainCamera(), {p.x, p.y + 1.0f, p.z});
}

engine::Routine EggLayAssist::CooldownRoutine(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  m_isReady = true;
}

}  // namespace yolkrise
