#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/math/random.hpp"

namespace vantrel::runtime {

/// Picks items of a fixed list at random.
template <class T>
class RandomPicker {
 public:
  RandomPicker() = default;
  explicit RandomPicker(T item) { m_items.push_back(std::move(item)); }
  template <class Sequence>
    requires requires(const Sequence& s) { std::begin(s); std::end(s); }
  explicit RandomPicker(const Sequence& items) : m_items(std::begin(items), std::end(items)) {}
  RandomPicker(std::initializer_list<T> items) : m_items(items) {}

  int Count() const { return static_cast<int>(m_items.size()); }

  /// The fallback for an empty list, the only item without a draw, else a uniform pick.
  T RandomElement(T fallback) const {
    if (m_items.empty()) return fallback;
    if (m_items.size() == 1) return m_items.front();
    return m_items[IndexForDraw(engine::Random::Value(), Count())];
  }

  /// The index `draw` × count with the fraction dropped. The draw may be exactly 1, which
  /// would give the count itself: that is taken as the last index.
  static std::size_t IndexForDraw(float draw, int count) {
    if (count <= 0) return 0;
    const auto index = static_cast<long long>(static_cast<double>(draw) * count);
    if (index < 0) return 0;
    return static_cast<std::size_t>(index >= count ? count - 1 : index);
  }

 private:
  std::vector<T> m_items;
};

}  // namespace vantrel::runtime
