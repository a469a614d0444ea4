/*
 * Follows one finger by its ID between the engage and release queries, which change that ID, while
 * the inherited `Update` sets the engaged flag both of them test.
 */
#include "gameplay/input/touch_input_source.hpp"

#include "engine/input/input.hpp"

namespace yolkrise {

bool TouchInputSource::DidEngagePrimaryThisFrame() {
  if (m_isEngaged) return false;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    m_fingerId = touch.fingerId;
    return true;
  }
  return false;
}

bool TouchInputSource::DidReleasePrimaryThisFrame() {
  if (!m_isEngaged) return false;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId != m_fingerId) continue;
    // Any other phase, such as a moving finger, means the touch still holds.
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return false;
    m_fingerId = kNoFinger;
    return true;
  }
  m_fingerId = kNoFinger;  // the finger vanished without an end
  return true;
}

}  // namespace yolkrise
