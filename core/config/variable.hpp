#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel {

/// A configuration asset holding one value that scene data and features share.
template <class T>
class Variable : public runtime::VantrelConfigAsset {
 public:
  T Value{};

  /// The value's text form.
  virtual std::string ToString() const { return fmt::format("{}", Value); }
};

/// In data a variable is {"Value": ...}, so that one can be a named resource shared by
/// scene objects.
template <class V, class T>
void Fields(V& v, Variable<T>& variable) {
  ConfigAssetFields(v, variable);
  v("Value", variable.Value);
}

class Int32Variable : public Variable<std::int32_t> {};
class FloatVariable : public Variable<float> {};
class StringVariable : public Variable<std::string> {
 public:
  std::string ToString() const override { return Value; }
};

}  // namespace vantrel
