#pragma once

#include <string>
#include <typeinfo>

namespace vantrel::runtime {

/// The full name of a type, namespaces included ("yolkrise::GameContext"), as log lines
/// and objects created on demand are named.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}

}  // namespace vantrel::runtime
