#pragma once

#include "core/utility/collection_extensions.hpp"

namespace vantrel::runtime {

/// The shuffle under the name the skin code calls it by.
class ShuffleExtensions final {
 public:
  ShuffleExtensions() = delete;

  template <class List>
  static List Shuffle(const List& list) {
    return CollectionExtensions::Shuffle(list);
  }
};

}  // namespace vantrel::runtime
