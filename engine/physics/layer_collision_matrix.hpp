#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Which of the 32 object layers make contacts with which: a symmetric 32×32 matrix, every
/// pair on at first. Box2D's own filter bits are 16 wide, so contacts are filtered through
/// this matrix instead (see `PhysicsWorld`), and queries use the same masks.
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix() { m_masks.fill(0xFFFFFFFFu); }

  bool Collides(int a, int b) const { return (Mask(a) & Bit(b)) != 0; }
  void SetCollides(int a, int b, bool collides);
  /// Bit n set: layer `layer` collides with layer n.
  std::uint32_t Mask(int layer) const { return m_masks[Index(layer)]; }
  /// Replaces a layer's row and mirrors it into the column, keeping the matrix symmetric.
  void SetMask(int layer, std::uint32_t mask);

 private:
  static constexpr std::size_t Index(int layer) { return static_cast<std::size_t>(layer & 31); }
  static constexpr std::uint32_t Bit(int layer) { return 1u << Index(layer); }

  std::array<std::uint32_t, kLayerCount> m_masks{};
};

}  // namespace engine
