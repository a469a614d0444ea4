#pragma once

// Level objects of the game-flow scenarios, as game-scene data: terrain tops at y = 0 unless
// said otherwise; the bird starts at x = 0 and flies right.
namespace yolkrise::testing::flow_level {

/// Ground with its top at y = 0 from x = -5 to x = 95.
inline constexpr const char* kGround = R"({"name": "Ground", "transform": {"position": {"x": 45, "y": -0.5}},
  "components": [{"type": "BoxCollider2D", "fields": {"Size": {"x": 100, "y": 1}}}, {"type": "TaggedObject", "fields": {"Tag": 8}}]})";

/// A wall at x = 8 that the bird runs into and dies.
inline constexpr const char* kWall = R"({"name": "Wall", "transform": {"position": {"x": 8.5, "y": 3}},
  "components": [{"type": "BoxCollider2D", "fields": {"Size": {"x": 1, "y": 6}}}, {"type": "TaggedObject", "fields": {"Tag": 8}}]})";

/// A revive point at x = 3 with the ground below it.
inline constexpr const char* kRevivePoint = R"({"name": "RevivePoint", "transform": {"position": {"x": 3, "y": 1}},
  "components": [{"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 0.5, "y": 10}}}, {"type": "ReviveController"}]})";

/// Ground up to x = 6 and a step down to y = -1 after it, with the level end at x = 5: the
/// bird wins, runs off the step and lands, which ends the egg-breaking wait of the win.
inline constexpr const char* kWinStrip = R"({"name": "Upper", "transform": {"position": {"x": 0.5, "y": -0.5}},
  "components": [{"type": "BoxCollider2D", "fields": {"Size": {"x": 11, "y": 1}}}, {"type": "TaggedObject", "fields": {"Tag": 8}}]},
  {"name": "Lower", "transform": {"position": {"x": 36, "y": -1.5}},
  "components": [{"type": "BoxCollider2D", "fields": {"Size": {"x": 60, "y": 1}}}, {"type": "TaggedObject", "fields": {"Tag": 8}}]},
  {"name": "LevelEnd", "transform": {"position": {"x": 5, "y": 0}},
  "components": [{"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 40}, "Offset": {"x": 0, "y": 10}}},
    {"type": "LevelEndTriggerController"}]})";

}  // namespace yolkrise::testing::flow_level
