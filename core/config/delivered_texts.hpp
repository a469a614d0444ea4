#pragma once

#include "engine/serialization/json_fwd.hpp"

namespace vantrel {

/// The flights deliver every value as text ("3", "true", "0.5"); the configuration's fields
/// are numbers, flags and texts. `TypedLike` reads each text value as the kind of the value
/// at the same place in `shape` (the configuration in use, as JSON): a whole number, a
/// number, a flag ("true", "false", "1", "0", any case), or a text. A list's records are read
/// like the shape list's first record. Values the shape does not know, and texts that do not
/// read as their kind, stay as they are, so the merge reports them.
class DeliveredTexts {
 public:
  static engine::serialization::Json TypedLike(const engine::serialization::Json& delivered,
                                               const engine::serialization::Json& shape);
};

}  // namespace vantrel
