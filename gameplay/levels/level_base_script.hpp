#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"

namespace yolkrise {

/// The level's start and house positions, on the level generator object; the game flow
/// reads them when the level has loaded.
class LevelBaseScript : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelBaseScript")
 public:
  /// Where the house object stands at the level start.
  engine::Vec2 BirdhouseBasePosition() const { return m_birdhouseBasePosition; }
  void SetBirdhouseBasePosition(engine::Vec2 position) { m_birdhouseBasePosition = position; }
  /// Where the bird starts.
  engine::Vec2 StartPosition() const { return m_startPosition; }
  void SetStartPosition(engine::Vec2 position) { m_startPosition = position; }

  template <class V>
  friend void Fields(V& v, LevelBaseScript& c) {
    v("BirdhouseBasePosition", c.m_birdhouseBasePosition);
    v("StartPosition", c.m_startPosition);
  }

 private:
  engine::Vec2 m_birdhouseBasePosition{};
  engine::Vec2 m_startPosition{};
};

}  // namespace yolkrise
