#pragma once

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"

namespace yolkrise {

/// The trigger behind a piece: the bird (head or body) entering it starts the piece's
/// delayed unload.
class LevelPieceUnloadTrigger : public engine::Component {
  ENGINE_COMPONENT("LevelPieceUnloadTrigger")
 public:
  template <class V>
  friend void Fields(V& v, LevelPieceUnloadTrigger& c) {
    v("_LevelPieceScript", c.m_levelPieceScript);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<LevelPieceBaseScript> m_levelPieceScript;
};

}  // namespace yolkrise
