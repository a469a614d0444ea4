#pragma once

#include <limits>
#include <type_traits>

namespace engine {

/// `value + 1`, staying at the type's largest value rather than wrapping past it: a stored
/// count at its limit (an edited save) stays there.
template <class T>
  requires std::is_integral_v<T>
constexpr T SaturatingIncrement(T value) {
  return value == std::numeric_limits<T>::max() ? value : static_cast<T>(value + 1);
}

}  // namespace engine
