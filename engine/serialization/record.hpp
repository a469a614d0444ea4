#pragma once

#include <string_view>

namespace engine::serialization {

/// A record lists its fields once, in declaration order, with their serialised names:
///
///   template <class V> void Fields(V& v, GameConfig& c) {
///     v("ShootyModeTriggerCount", c.ShootyModeTriggerCount);
///     ...
///   }
///
/// found by argument-dependent lookup. Visitors read (overwrite from JSON, keeping the fields
/// the text does not name), write (ordered JSON, declaration order) or bind scene data; they
/// live with the code that reads and writes (`json_fields.hpp`, the scene's field binder), so
/// declaring a record costs its users no JSON.
struct FieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};
template <class T>
concept Record = requires(FieldProbe& v, T& t) { Fields(v, t); };

}  // namespace engine::serialization
