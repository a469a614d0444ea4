#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"

namespace yolkrise {

/// The trigger at a piece's left edge: when the bird's head enters the piece, the run's
/// statistics take the piece's index and ID.
class LevelPieceEntryTrigger : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelPieceEntryTrigger")
 public:
  template <class V>
  friend void Fields(V& v, LevelPieceEntryTrigger& c) {
    v("_LevelPieceBaseScript", c.m_levelPieceBaseScript);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<LevelPieceBaseScript> m_levelPieceBaseScript;
};

}  // namespace yolkrise
