/*
 * Holds the observer registry in a function-local static, built on the first call, so static
 * initialisers can already use it.
 */
#include "core/observing/message.hpp"

namespace vantrel::observing {

std::unordered_map<std::type_index, std::any>& Message::Registry() {
  static std::unordered_map<std::type_index, std::any> registry;
  return registry;
}

}  // namespace vantrel::observing
