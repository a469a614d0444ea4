/*
 * Writes a pair into the rows of both layers, which keeps the matrix symmetric.
 */
#include "engine/physics/layer_collision_matrix.hpp"

namespace engine {

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
  if (collides) {
    m_masks[Index(a)] |= Bit(b);
    m_masks[Index(b)] |= Bit(a);
  } else {
    m_masks[Index(a)] &= ~Bit(b);
    m_masks[Index(b)] &= ~Bit(a);
  }
}

void LayerCollisionMatrix::SetMask(int layer, std::uint32_t mask) {
  // Clearing bit 3 for layer 5 also clears bit 5 in layer 3's row.
  for (int other = 0; other < kLayerCount; ++other) SetCollides(layer, other, (mask & Bit(other)) != 0);
}

}  // namespace engine
