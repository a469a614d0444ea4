#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/variable.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace vantrel {

class ObjectVariable;

/// A value written either as a constant in place or as a reference to a shared variable.
template <class T, class VariableType>
class VariableReference {
 public:
  VariableReference() = default;
  /// A constant reference holding the value.
  explicit VariableReference(T value) : ConstantValue(std::move(value)) {}

  bool UseConstant = true;
  T ConstantValue{};
  std::shared_ptr<VariableType> Variable;

  /// The constant, or the variable's value (the type's empty value when no variable is set).
  T Value() const {
    if (UseConstant) return ConstantValue;
    return Variable ? Variable->Value : T{};
  }
  operator T() const { return Value(); }  // NOLINT: read where a T is expected
};

using Int32Reference = VariableReference<std::int32_t, Int32Variable>;
using StringReference = VariableReference<std::string, StringVariable>;
using ObjectReference = VariableReference<engine::serialization::Json, ObjectVariable>;

}  // namespace vantrel
