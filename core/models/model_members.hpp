#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/models/model_reference_member.hpp"

namespace vantrel::models {

/// A plain data member of a model, written as text.
using PlainMember = std::variant<std::string*, bool*, std::int32_t*, std::int64_t*, float*, double*>;

/// Visits the public data members of a model in declaration order. A model class lists
/// them once in `Model::Fields`:
///
///     void Fields(ModelMembers& m) override { m("Label", Label); m("Next", Next); }
///
/// and the store uses that list to write and read XML and to find the reference members.
class ModelMembers {
 public:
  virtual ~ModelMembers() = default;

  template <class T>
  void operator()(std::string_view name, T& member) {
    if constexpr (std::is_base_of_v<ModelReferenceMember, T>) {
      OnReference(name, member);
    } else {
      static_assert(std::is_constructible_v<PlainMember, T*>, "unsupported model member type");
      OnPlain(name, PlainMember(&member));
    }
  }

 protected:
  virtual void OnPlain(std::string_view /*name*/, PlainMember /*member*/) {}
  virtual void OnReference(std::string_view /*name*/, ModelReferenceMember& /*member*/) {}
};

}  // namespace vantrel::models
