#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "core/models/abstract_controller.hpp"
#include "core/runtime/type_name.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

namespace vantrel::models {

/// A scene component bound to one model of exactly class T: it hears the model's changes
/// (`OnModelChanged`) and removes its own scene object when the model is deleted. It binds
/// once and never to another model.
template <class T>
class Controller : public AbstractController {
 public:
  /// Torn down with its scene object: the model must not keep calling a freed controller.
  ~Controller() override {
    if (!m_model) return;
    m_model->RemoveChangeListener(ChangeHandler());
    m_model->RemoveDeleteListener(DeleteHandler());
  }

  const std::shared_ptr<T>& GetModel() const { return m_model; }

  void Initialize(std::shared_ptr<Model> model) final {
    if (m_model) return;
    if (!model || typeid(*model) != typeid(T)) {
      engine::Log::Error("Failed to initialize controller '" + runtime::FullTypeName(typeid(*this)) +
                         "' with model type '" + (model ? model->TypeName() : std::string("null")) + "'");
      return;
    }
    m_model = std::static_pointer_cast<T>(std::move(model));
    m_model->AddChangeListener(ChangeHandler());
    m_model->AddDeleteListener(DeleteHandler());
    OnInitialize();
  }

  void HandleModelChanged() { OnModelChanged(); }
  /// The model is gone: so is this controller's object, at once (it reads as missing from
  /// now on and is torn down at the end of the frame).
  void HandleModelDeleted() {
    m_model->RemoveDeleteListener(DeleteHandler());
    GetGameObject().GetWorld().Destroy(&GetGameObject());
  }

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnModelChanged() {}

 private:
  ModelHandler ChangeHandler() { return ModelHandler::Plain::Bind<&Controller::HandleModelChanged>(this); }
  ModelHandler DeleteHandler() { return ModelHandler::Plain::Bind<&Controller::HandleModelDeleted>(this); }

  std::shared_ptr<T> m_model;
};

}  // namespace vantrel::models
