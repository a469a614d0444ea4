#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/key_code.hpp"
#include "engine/input/raw_input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/input/touch.hpp"
#include "engine/loop/system.hpp"
#include "engine/math/vec.hpp"

union SDL_Event;

namespace engine {

/// The frame's input, collected in `OnInput` at the start of each frame from the world's
/// `EventPump` (when it has one) and from the scripted source: the touch list, the keys and
/// the mouse buttons with what changed this frame. The left mouse button also makes a touch,
/// so that a desktop click acts as a tap (touches SDL turns into mouse clicks are not counted
/// twice). A touch that begins and ends within one frame is listed as begun in that frame and
/// as ended in the next, so no tap is lost.
class InputSystem final : public System {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  InputSystem();

  void OnInput() override;

  /// The game's touches: those an overlay claimed are left out.
  const std::vector<Touch>& Touches() const { return m_touches; }
  /// Every touch, the claimed ones too (the overlay's own pointer).
  const std::vector<Touch>& AllTouches() const { return m_allTouches; }
  /// An overlay drawn over the game (the developer tools) claims a touch that begins where
  /// this answers true, with the left button of a click: for its whole life the game sees
  /// neither. Empty for none.
  void SetPointerClaim(std::function<bool(Vec2)> claims) { m_claims = std::move(claims); }
  bool GetKey(KeyCode key) const { return m_keys[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return m_keys[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return m_keys[Index(key)].up; }
  bool GetMouseButton(int button) const { return ValidButton(button) && m_mouse[button].held; }
  bool GetMouseButtonDown(int button) const { return ValidButton(button) && m_mouse[button].down; }
  bool GetMouseButtonUp(int button) const { return ValidButton(button) && m_mouse[button].up; }
  /// Screen pixels from the bottom-left corner.
  Vec2 MousePosition() const { return m_mousePosition; }
  /// Steps the mouse wheel turned this frame (positive away from the user).
  float ScrollDelta() const { return m_scroll; }
  /// The text typed this frame (UTF-8).
  const std::string& TypedText() const { return m_typed; }

  ScriptedInput& Script() { return m_script; }

 private:
  struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Finger {
    std::int64_t source = 0;
    Touch touch;
    bool endsNextFrame = false;  // began and ended in one frame
    TouchPhase endPhase = TouchPhase::Ended;
    bool claimed = false;  // the overlay's
  };
  static constexpr std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static constexpr bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }

  void BeginFrame();
  void Translate(const SDL_Event& event);
  void Apply(const RawInput& input);
  void Press(Button& button, bool pressed);
  void FingerDown(std::int64_t source, Vec2 position);
  void FingerMove(std::int64_t source, Vec2 position);
  void FingerEnd(std::int64_t source, TouchPhase phase);
  void FingerLost(std::int64_t source);
  Finger* Find(std::int64_t source);
  int FreeFingerId() const;

  std::vector<Finger> m_fingers;
  std::vector<Touch> m_touches;
  std::vector<Touch> m_allTouches;
  std::function<bool(Vec2)> m_claims;
  bool m_clickClaimed = false;
  std::array<Button, static_cast<std::size_t>(KeyCode::Count)> m_keys{};
  std::array<Button, kMouseButtons> m_mouse{};
  Vec2 m_mousePosition{};
  float m_scroll = 0.0f;
  std::string m_typed;
  ScriptedInput m_script;
  std::vector<RawInput> m_frameInput;
};

}  // namespace engine
