#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine {
class Collider2D;
}

namespace engine::ui {
class Popup;
}

namespace yolkrise {

class PlayerController;
class TaggedObject;

/// A simple player for headless runs: it looks ahead of the bird with the physics casts and
/// holds the lay-egg control while a wall, a gap, spikes or an enemy are coming, and lifts
/// it otherwise, and presses when the bird stands still in a running game. Between games it
/// taps the shown screen's control that goes on (the title's start, the game over's restart,
/// the level end's next level); on a screen without one it presses the screen now and then,
/// every third time a long press (what the mini-game's stacking exercise waits for). A popup
/// or system dialog that waits for an answer between games (the rate-me request) it closes
/// with the back key. A rewarded-video offer it meets (the revive, the level end's bonus, a
/// limited skin) it takes or lets go by a draw of its own, seeded from the run's seed, so that
/// soak runs walk the rewarded paths and the game's own random sequence is left alone. It
/// plays through the input layer only (a scripted press on the screen), exactly as a
/// person would, so the game cannot tell it from one.
class AutoplayBot final : public engine::Component {
  ENGINE_COMPONENT("AutoplayBot")

 public:
  /// What the bot sees in front of the bird.
  enum class Sight { Clear, Wall, Gap };

  /// How far ahead the bot looks, in seconds of the bird's flight.
  static constexpr float kWallLookaheadSeconds = 0.8f;
  static constexpr float kGapLookaheadSeconds = 0.2f;
  /// How deep below the bird a floor is still a floor.
  static constexpr float kFloorDepth = 60.0f;
  /// Frames the bird stands still in a running game before the bot presses: a lay-egg hint
  /// holds the bird until the control is pressed.
  static constexpr int kStillFrames = 10;
  /// Between games: frames from the end of one press to the next, and how long a long press
  /// lasts (the other presses are taps, one frame long).
  static constexpr int kPressIntervalFrames = 30;
  static constexpr int kLongPressFrames = 150;
  static constexpr int kPressesPerLongPress = 3;

  /// Reads the world in front of the bird: a wall (terrain or something fatal at the bird's
  /// height), a gap (no floor ahead, or spikes or an enemy on it), or a clear way.
  Sight Look(const PlayerController& bird);
  bool IsHolding() const { return m_holding; }
  /// Restarts the bot's own draws (whether it takes an offer) from a seed.
  void SetSeed(std::uint32_t seed) { m_offers.seed(seed); }

 protected:
  void Update() override;
  void OnDisable() override { Press(false); }

 private:
  /// The tag of the collider's object, if it has one.
  const TaggedObject* TagOf(const engine::Collider2D* collider);
  bool WallAhead(const PlayerController& bird, float distance);
  bool GapAhead(const PlayerController& bird, float ahead);
  void Press(bool hold);
  void PressBetweenGames();
  /// Whether a popup or system dialog waits for an answer; the back key then closes it.
  bool AnswerWaitingPopup();
  /// The control to tap on a screen: its rewarded offer when the draw takes it (each offer
  /// is drawn for once), else its control that goes on; none when it has neither.
  const engine::GameObject* ChooseControl(const engine::GameObject* mainControl, const engine::GameObject* offer);
  /// Taps the control in its middle.
  void TapControl(const engine::GameObject& control);

  bool m_holding = false;
  bool m_backHeld = false;
  int m_framesBetweenGames = 0;
  int m_nextPressAt = kPressIntervalFrames;
  int m_releaseAt = 0;
  int m_pressesBetweenGames = 0;
  int m_stillFrames = 0;
  /// Where the held press is: the middle of the screen, or the control tapped between games.
  engine::Vec2 m_pressAt{640.0f, 360.0f};
  float m_lastX = 0.0f;
  std::mt19937 m_offers{0};
  /// The last offer drawn for, so that it is not drawn for again while it stays on screen.
  const engine::GameObject* m_drawnOffer = nullptr;
  std::array<engine::RaycastHit2D, 16> m_hits{};
  /// The showing popups the last answer read, kept so that the list is not made anew.
  std::vector<const engine::ui::Popup*> m_popups;
  /// For each component type met, whether it is a popup, and whether it is a tag.
  std::unordered_map<const std::type_info*, bool> m_popupTypes;
  std::unordered_map<const std::type_info*, bool> m_taggedTypes;
};

}  // namespace yolkrise
