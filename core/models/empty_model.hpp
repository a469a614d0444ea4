#pragma once

#include "core/models/model.hpp"

namespace vantrel::models {

/// A model without members of its own.
class EmptyModel final : public Model {
 public:
  using Model::Model;
};

}  // namespace vantrel::models
