#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/config/variable.hpp"
#include "engine/serialization/json_codec.hpp"

namespace vantrel {

/// A variable holding a free-form JSON value (the flights feature hands its delivered
/// dictionary over in one). Its text form is the JSON text, or "{}" when it holds nothing.
class ObjectVariable : public Variable<engine::serialization::Json> {
 public:
  std::string ToString() const override { return Value.is_null() ? "{}" : engine::serialization::DumpJson(Value); }
};

}  // namespace vantrel
