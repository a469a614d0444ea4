#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/math/random.hpp"

namespace vantrel::runtime {

/// Checked list operations that the game uses instead of repeating the same tests.
/// `List` is any indexable sequence (std::vector, std::deque); items compare with `==`.
/// Main thread (the random operations draw from the engine's shared source).
class CollectionExtensions final {
 public:
  CollectionExtensions() = delete;

  /// Appends the item unless the list already holds it; whether it was added.
  template <class List>
  static bool AddOnce(List& list, const typename List::value_type& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
  }

  /// Inserts the item at `index` unless the list already holds it; whether it was added.
  template <class List>
  static bool InsertOnce(List& list, std::size_t index, const typename List::value_type& item) {
    if (Contains(list, item)) return false;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
    return true;
  }

  template <class List>
  static bool IsEmpty(const List& list) {
    return list.size() == 0;
  }

  /// The item at `index` when 0 <= index < count; otherwise `item` becomes the default.
  template <class List>
  static bool TryGetItemAt(const List& list, long long index, typename List::value_type& item) {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size()) {
      item = typename List::value_type{};
      return false;
    }
    item = list[static_cast<std::size_t>(index)];
    return true;
  }

  template <class List>
  static typename List::value_type GetFirstItem(const List& list) {
    return list.size() == 0 ? typename List::value_type{} : list.front();
  }

  template <class List>
  static typename List::value_type GetLastItem(const List& list) {
    return list.size() == 0 ? typename List::value_type{} : list.back();
  }

  /// An item at a uniformly drawn index, or the default for an empty list.
  template <class List>
  static typename List::value_type GetRandomItem(const List& list) {
    if (list.size() == 0) return typename List::value_type{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  /// A shuffled copy (Fisher-Yates from the end); the list itself is not changed.
  /// Draws from the run's shared source, so two shuffles in a row give independent orders.
  template <class List>
  static List Shuffle(const List& list) {
    List copy = list;
    for (std::size_t n = copy.size(); n > 1;) {
      const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
      --n;
      std::swap(copy[k], copy[n]);
    }
    return copy;
  }

 private:
  template <class List>
  static bool Contains(const List& list, const typename List::value_type& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
  }
};

}  // namespace vantrel::runtime
