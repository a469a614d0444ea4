#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantrel::models {

/// List helpers of the model store.
class ListUtility {
 public:
  /// Appends every item of `source` to `target`, in order, duplicates included.
  template <class T>
  static void AddList(std::vector<T>& target, const std::vector<T>& source) {
    target.insert(target.end(), source.begin(), source.end());
  }

  /// Removes repeated items in place. Walks from the last position down: each item's
  /// occurrences are taken out and the item is appended once at the end, so a list without
  /// repeats comes out reversed (A, B, C gives C, B, A) and A, B, A gives A, B.
  template <class T>
  static void Distinct(std::vector<T>& list) {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
      const T item = list[static_cast<std::size_t>(i)];
      list.erase(std::remove(list.begin(), list.end(), item), list.end());
      list.push_back(item);
      i = std::min(i, static_cast<std::ptrdiff_t>(list.size()));
    }
  }
};

}  // namespace vantrel::models
