#pragma once

#include <utility>
#include <vector>

namespace engine {

/// The spare buffer, empty, with the capacity of earlier passes, so that a pass the frame
/// makes again and again allocates nothing once it has grown. A pass that runs inside
/// another finds none and starts from nothing, which stays correct.
template <class T>
std::vector<T> TakeSpare(std::vector<T>& spare) {
  std::vector<T> buffer = std::move(spare);
  spare.clear();
  buffer.clear();
  return buffer;
}

/// Keeps the larger of the two buffers for the next pass.
template <class T>
void GiveBack(std::vector<T>& spare, std::vector<T>& used) {
  used.clear();
  if (used.capacity() > spare.capacity()) spare = std::move(used);
}

}  // namespace engine
