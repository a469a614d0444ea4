#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/object/ref.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"

namespace yolkrise {

/// The live pieces of a generator, oldest (leftmost) first.
template <std::size_t N>
using LevelPieceQueueSlots = std::array<engine::Ref<LevelPieceBaseScript>, N>;

/// The pieces still queued before `piece` that lie to its left, oldest first: those the
/// bird passed without their unload firing, which go before it. None when `piece` is first.
template <std::size_t N>
std::vector<LevelPieceBaseScript*> StalePiecesBefore(const LevelPieceQueueSlots<N>& queue, const LevelPieceBaseScript& piece) {
  std::vector<LevelPieceBaseScript*> before;
  if (queue.front().Get() == &piece) return before;
  const float x = piece.GetTransform().Position().x;
  for (const auto& queued : queue) {
    LevelPieceBaseScript* candidate = queued.Get();
    if (!candidate || candidate == &piece || !(candidate->GetTransform().Position().x < x)) break;
    before.push_back(candidate);
  }
  return before;
}

/// Takes the piece out of the queue, closing the gap, so that a later unload does not find it
/// parked in the pool and unload it a second time.
template <std::size_t N>
void DropFromQueue(LevelPieceQueueSlots<N>& queue, LevelPieceBaseScript& piece) {
  const auto it = std::find(queue.begin(), queue.end(), engine::Ref<LevelPieceBaseScript>(piece));
  if (it == queue.end()) return;
  std::rotate(it, it + 1, queue.end());
  queue.back().Reset();
}

}  // namespace yolkrise
