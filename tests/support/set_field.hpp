#pragma once

#include <string_view>
#include <utility>

namespace yolkrise::testing {

/// Sets one field of a component's field table by its serialised name, as scene data would.
/// The value must have the field's exact type; a name or type that matches nothing is a
/// test error reported by the return value.
template <class C, class T>
bool SetField(C& component, std::string_view name, T value) {
  bool set = false;
  auto visitor = [&](std::string_view field, auto& slot) {
    if constexpr (std::is_same_v<std::decay_t<decltype(slot)>, T>) {
      if (field == name) {
        slot = std::move(value);
        set = true;
      }
    }
  };
  Fields(visitor, component);
  return set;
}

}  // namespace yolkrise::testing
