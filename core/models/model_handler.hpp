#pragma once

#include <variant>

#include "core/runtime/delegate.hpp"

namespace vantrel::models {

class Model;

/// A change or delete listener of a model: a call without arguments or one that receives
/// the model. Two handlers are equal when they call the same operation on the same object,
/// so a listener is removed by naming it again:
///
///     model.AddDeleteListener(ModelHandler::Plain::Bind<&Panel::HandleGone>(this));
///     model.RemoveDeleteListener(ModelHandler::Plain::Bind<&Panel::HandleGone>(this));
class ModelHandler {
 public:
  using Plain = runtime::Delegate<void()>;
  using WithModel = runtime::Delegate<void(Model&)>;

  /// A missing handler; models refuse to add it.
  ModelHandler() = default;
  ModelHandler(Plain call) : m_call(std::move(call)) {}      // NOLINT: converts like the delegate
  ModelHandler(WithModel call) : m_call(std::move(call)) {}  // NOLINT

  explicit operator bool() const {
    return std::visit([](const auto& call) { return static_cast<bool>(call); }, m_call);
  }
  bool operator==(const ModelHandler& other) const { return m_call == other.m_call; }

  /// Calls the handler, with the model when it takes one.
  void Invoke(Model& model) const;

 private:
  std::variant<Plain, WithModel> m_call;
};

inline void ModelHandler::Invoke(Model& model) const {
  if (const auto* plain = std::get_if<Plain>(&m_call)) {
    if (*plain) (*plain)();
  } else if (const auto& withModel = std::get<WithModel>(m_call)) {
    withModel(model);
  }
}

}  // namespace vantrel::models
