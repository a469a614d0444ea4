/*
 * Keeps a single receiver alive across scenes and runs a stored callback on the next return to the
 * front.
 */
#include "services/online/support/querymate_receiver.hpp"

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"

namespace vantrel::querymate {

void QuerymateReceiver::Awake() {
  if (s_instance && s_instance != this) {
    GetGameObject().GetWorld().Destroy(&GetGameObject());
    return;
  }
  s_instance = this;
  GetGameObject().GetWorld().DontDestroyOnLoad(GetGameObject());
}

void QuerymateReceiver::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void QuerymateReceiver::OnApplicationPause(bool paused) {
  if (paused || !m_onOpen) return;
  // Moved out before the call, so a callback that stores a new one does not lose it.
  std::function<void()> callback = std::move(m_onOpen);
  m_onOpen = nullptr;
  callback();
}

}  // namespace vantrel::querymate
