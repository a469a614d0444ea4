#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/raw_input.hpp"

namespace engine {

/// Input written by code instead of a person: tests and the autoplay bot. What is queued here
/// takes effect at the start of the next frame, after that frame's SDL events, exactly as if
/// it had come from SDL. Touch keys are the script's own names for its fingers; the game sees
/// finger ids handed out as for real fingers.
class ScriptedInput {
 public:
  void BeginTouch(int key, Vec2 position) { Queue(RawInput::Kind::FingerDown, key, position); }
  void MoveTouch(int key, Vec2 position) { Queue(RawInput::Kind::FingerMove, key, position); }
  void EndTouch(int key) { Queue(RawInput::Kind::FingerUp, key, {}); }
  void CancelTouch(int key) { Queue(RawInput::Kind::FingerCancel, key, {}); }
  /// The finger disappears from the touch list without ending.
  void LoseTouch(int key) { Queue(RawInput::Kind::FingerLost, key, {}); }
  void PressKey(KeyCode key) { m_queue.push_back({RawInput::Kind::KeyDown, 0, {}, key, 0}); }
  void ReleaseKey(KeyCode key) { m_queue.push_back({RawInput::Kind::KeyUp, 0, {}, key, 0}); }
  void PressMouse(int button, Vec2 position) { m_queue.push_back({RawInput::Kind::MouseDown, 0, position, {}, button}); }
  void ReleaseMouse(int button, Vec2 position) { m_queue.push_back({RawInput::Kind::MouseUp, 0, position, {}, button}); }
  void LoseFocus() { m_queue.push_back({RawInput::Kind::FocusLost, 0, {}, {}, 0}); }
  /// The mouse wheel turns by `steps` (positive away from the user).
  void Scroll(float steps) { m_queue.push_back({RawInput::Kind::Scroll, 0, {0.0f, steps}, {}, 0}); }
  /// The mouse moves without a button change (a right-button drag, a hover).
  void MoveMouse(Vec2 position) { m_queue.push_back({RawInput::Kind::MouseMove, 0, position, {}, 0}); }
  void TypeText(std::string text) { m_queue.push_back({RawInput::Kind::Text, 0, {}, {}, 0, std::move(text)}); }

  /// Hands the queued events over, oldest first, and empties the queue.
  void TakeInto(std::vector<RawInput>& out) {
    out.clear();
    out.swap(m_queue);
  }

  /// Script keys are kept apart from SDL's finger ids by this offset.
  static constexpr std::int64_t kFingerBase = std::int64_t{1} << 48;

 private:
  void Queue(RawInput::Kind kind, int key, Vec2 position) {
    m_queue.push_back({kind, kFingerBase + key, position, {}, 0});
  }
  std::vector<RawInput> m_queue;
};

}  // namespace engine
