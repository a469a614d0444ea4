#pragma once

#include <memory>

#include "core/models/model.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::models {

/// A scene component bound to one model (see `Controller`).
class AbstractController : public vantrel::runtime::VantrelBehaviour {
 public:
  virtual void Initialize(std::shared_ptr<Model> model) = 0;
};

}  // namespace vantrel::models
