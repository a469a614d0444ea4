/*
 * Turns platform events and scripted events into one per-frame picture of touches, keys, buttons,
 * wheel and text. `OnInput` first ages last frame's state, then passes SDL events through
 * `Translate` and scripted ones straight to `Apply`, which changes the state. `m_fingers` is the
 * master record of touches; the two public lists are rebuilt from it at the end, so they stay
 * fixed until the next `OnInput`. Ends that come too early are held back in the finger and
 * released by the next `BeginFrame`.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>
#include <limits>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/screen.hpp"

namespace engine {

namespace {

// The source under which the left button's touch is kept. Script fingers count from
// `ScriptedInput::kFingerBase`, a large positive number, so the lowest value cannot meet one of
// them.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();
// Room set aside to avoid early reallocations, not a limit: a 17th finger just makes the vectors
// grow.
constexpr std::size_t kReservedFingers = 16;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// SDL numbers the middle button 2 and the right one 3, while the engine puts right at 1 and middle
// at 2. Other buttons give -1, which the caller must reject before indexing `m_mouse`.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Leaves `key` unwritten when it returns false, so callers must test the result before reading it.
bool KeyOf(SDL_Keycode code, KeyCode& key) {
  switch (code) {
    case SDLK_SPACE: key = KeyCode::Space; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = KeyCode::Escape; return true;
    case SDLK_RETURN: key = KeyCode::Return; return true;
    case SDLK_BACKSPACE: key = KeyCode::Backspace; return true;
    case SDLK_F1: key = KeyCode::F1; return true;
    case SDLK_F2: key = KeyCode::F2; return true;
    case SDLK_LEFT: key = KeyCode::Left; return true;
    case SDLK_RIGHT: key = KeyCode::Right; return true;
    case SDLK_DELETE: key = KeyCode::Delete; return true;
    default: return false;
  }
}

// SDL counts window pixels from the top-left; the game's screen from the bottom-left.
Vec2 FromWindow(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
}

}  // namespace

InputSystem::InputSystem() {
  m_fingers.reserve(kReservedFingers);
  m_touches.reserve(kReservedFingers);
  m_allTouches.reserve(kReservedFingers);
}

void InputSystem::OnInput() {
  BeginFrame();
  if (World* world = World::TryCurrent())
    if (EventPump* pump = world->GetSystem<EventPump>())
      for (const SDL_Event& event : pump->Events()) Translate(event);
  // The queue is swapped out before it is applied, so the buffers are reused and anything queued
  // later waits for the next frame.
  m_script.TakeInto(m_frameInput);
  for (const RawInput& input : m_frameInput) Apply(input);
  m_touches.clear();
  m_allTouches.clear();
  for (const Finger& f : m_fingers) {
    m_allTouches.push_back(f.touch);
    if (!f.claimed) m_touches.push_back(f.touch);
  }
}

void InputSystem::BeginFrame() {
  // Touches reported as over last frame leave the list; the rest stand still until moved.
  m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(), [](const Finger& f) { return IsOver(f.touch.phase); }),
                  m_fingers.end());
  // Runs after the removal above, or a delayed end would be erased before being seen. A quick tap
  // is Began in frame 1, gets its `endPhase` here in frame 2 and is removed in frame 3.
  for (Finger& f : m_fingers) {
    f.touch.phase = f.endsNextFrame ? f.endPhase : TouchPhase::Stationary;
    f.endsNextFrame = false;
  }
  // Only the changes are cleared; `held` carries over until a release.
  for (Button& b : m_keys) b.down = b.up = false;
  for (Button& b : m_mouse) b.down = b.up = false;
  m_scroll = 0.0f;
  m_typed.clear();
}

void InputSystem::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's touch copy of the mouse
      // SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) on
      // 1280 x 720 becomes (320, 540).
      const Vec2 position{event.tfinger.x * static_cast<float>(Screen::Width()),
                          (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
      const RawInput::Kind kind = event.type == SDL_FINGERDOWN   ? RawInput::Kind::FingerDown
                                  : event.type == SDL_FINGERUP ? RawInput::Kind::FingerUp
                                                               : RawInput::Kind::FingerMove;
      Apply({kind, static_cast<std::int64_t>(event.tfinger.fingerId), position, {}, 0});
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonIndex(event.button.button);
      if (button < 0) return;
      const Vec2 position = FromWindow(event.button.x, event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.which == SDL_TOUCH_MOUSEID) {
        // A touch SDL also reports as a click: the button, but not a second touch.
        Press(m_mouse[button], down);
        m_mousePosition = position;
        return;
      }
      Apply({down ? RawInput::Kind::MouseDown : RawInput::Kind::MouseUp, 0, position, {}, button});
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Apply({RawInput::Kind::MouseMove, 0, FromWindow(event.motion.x, event.motion.y), {}, 0});
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode key;
      // Auto-repeat is dropped here, so a key still physically down after a focus loss isn't
      // pressed again by its repeats.
      if (event.key.repeat != 0 || !KeyOf(event.key.keysym.sym, key)) return;
      Apply({event.type == SDL_KEYDOWN ? RawInput::Kind::KeyDown : RawInput::Kind::KeyUp, 0, {}, key, 0});
      return;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports the opposite sign, so -1 flipped counts as +1 and up stays
      // positive.
      const float steps = static_cast<float>(event.wheel.y);
      Apply({RawInput::Kind::Scroll, 0, {0.0f, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps}, {}, 0});
      return;
    }
    case SDL_TEXTINPUT:
      Apply({RawInput::Kind::Text, 0, {}, {}, 0, event.text.text});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Apply({RawInput::Kind::FocusLost, 0, {}, {}, 0});
      return;
    default:
      return;
  }
}

void InputSystem::Apply(const RawInput& input) {
  switch (input.kind) {
    case RawInput::Kind::FingerDown: FingerDown(input.finger, input.position); break;
    case RawInput::Kind::FingerMove: FingerMove(input.finger, input.position); break;
    case RawInput::Kind::FingerUp: FingerEnd(input.finger, TouchPhase::Ended); break;
    case RawInput::Kind::FingerCancel: FingerEnd(input.finger, TouchPhase::Canceled); break;
    case RawInput::Kind::FingerLost: FingerLost(input.finger); break;
    case RawInput::Kind::KeyDown: Press(m_keys[Index(input.key)], true); break;
    case RawInput::Kind::KeyUp: Press(m_keys[Index(input.key)], false); break;
    case RawInput::Kind::MouseDown:
    case RawInput::Kind::MouseUp: {
      if (!ValidButton(input.button)) break;
      const bool down = input.kind == RawInput::Kind::MouseDown;
      // The claim is decided at the press and holds until the release, wherever the pointer goes
      // meanwhile.
      if (input.button == 0 && down && m_claims && m_claims(input.position)) m_clickClaimed = true;
      if (input.button != 0 || !m_clickClaimed) Press(m_mouse[input.button], down);
      // Cleared only after the line above has read it, so the release of a claimed click is kept
      // from the button as well.
      if (input.button == 0 && !down) m_clickClaimed = false;
      m_mousePosition = input.position;
      if (input.button != 0) break;
      if (down)
        FingerDown(kMouseFinger, input.position);
      else
        FingerEnd(kMouseFinger, TouchPhase::Ended);
      break;
    }
    case RawInput::Kind::MouseMove:
      m_mousePosition = input.position;
      if (m_mouse[0].held) FingerMove(kMouseFinger, input.position);
      break;
    case RawInput::Kind::Scroll: m_scroll += input.position.y; break;
    case RawInput::Kind::Text: m_typed += input.text; break;
    case RawInput::Kind::FocusLost:
      m_clickClaimed = false;
      // `FingerEnd` only changes phases and flags, never the vector's size, so calling it inside
      // this loop is sound.
      for (Finger& f : m_fingers) FingerEnd(f.source, TouchPhase::Canceled);
      for (Button& b : m_keys) Press(b, false);
      for (Button& b : m_mouse) Press(b, false);
      break;
  }
}

// Repeating the present state changes nothing, so `down` and `up` mark real changes. A press and
// release within one frame leaves both set with `held` false.
void InputSystem::Press(Button& button, bool pressed) {
  if (pressed == button.held) return;
  button.held = pressed;
  (pressed ? button.down : button.up) = true;
}

// Passes over fingers that are over or due to end, so a second tap from the same source in one
// frame becomes a new finger. The pointer is good only until `m_fingers` next changes size.
InputSystem::Finger* InputSystem::Find(std::int64_t source) {
  for (Finger& f : m_fingers)
    if (f.source == source && !IsOver(f.touch.phase) && !f.endsNextFrame) return &f;
  return nullptr;
}

// Gives the lowest id no listed finger has: with 0 and 2 in use, 1. Ended fingers keep theirs
// until `BeginFrame` removes them, so one frame never lists an id twice.
int InputSystem::FreeFingerId() const {
  for (int id = 0;; ++id)
    if (std::none_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
      return id;
}

void InputSystem::FingerDown(std::int64_t source, Vec2 position) {
  if (Find(source)) return;  // already down
  // Asked once, at the starting point; later moves don't alter who owns the touch.
  const bool claimed = m_claims && m_claims(position);
  m_fingers.push_back({source, Touch{FreeFingerId(), position, TouchPhase::Began}, false, TouchPhase::Ended, claimed});
}

void InputSystem::FingerMove(std::int64_t source, Vec2 position) {
  Finger* f = Find(source);
  if (!f) return;
  f->touch.position = position;
  // A finger that began this frame stays Began even when it moves, so its start is still reported,
  // at the newest position.
  if (f->touch.phase == TouchPhase::Stationary) f->touch.phase = TouchPhase::Moved;
}

void InputSystem::FingerEnd(std::int64_t source, TouchPhase phase) {
  Finger* f = Find(source);
  if (!f) return;
  if (f->touch.phase == TouchPhase::Began) {
    f->endsNextFrame = true;  // a tap within one frame: begun now, over in the next
    f->endPhase = phase;
  } else {
    f->touch.phase = phase;
  }
}

// Erases at once, so neither Ended nor Canceled is ever reported; a finger already over this frame
// stays listed.
void InputSystem::FingerLost(std::int64_t source) {
  m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(),
                                 [&](const Finger& f) { return f.source == source && !IsOver(f.touch.phase); }),
                  m_fingers.end());
}

}  // namespace engine
