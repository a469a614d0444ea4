#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/models/model.hpp"
#include "core/models/model_reference_member.hpp"

namespace vantrel::models {

/// Holds one model of class T (or a class derived from it) and keeps its reference count:
/// the model is deleted when the last reference lets it go. A held model that is deleted
/// elsewhere is forgotten without a second count change.
template <class T>
class ModelRef final : public ModelReferenceMember {
 public:
  ModelRef() = default;
  explicit ModelRef(std::shared_ptr<T> model) { SetModel(std::move(model)); }
  ~ModelRef() override {
    if (m_model) m_model->RemoveDeleteListener(DeleteHandler());
  }

  const std::shared_ptr<T>& GetModel() const { return m_model; }
  /// Holds the new model before the old one is let go, so that releasing the old one
  /// cannot delete the new one on the way.
  void SetModel(std::shared_ptr<T> model) {
    if (model == m_model) return;
    std::shared_ptr<T> old = std::exchange(m_model, std::move(model));
    if (m_model) {
      m_model->IncreaseRefCount();
      m_model->AddDeleteListener(DeleteHandler());
    }
    if (old) {
      old->RemoveDeleteListener(DeleteHandler());
      old->DecreaseRefCount();
    }
  }

  void Delete() override { SetModel(nullptr); }
  void HandleModelDeleted() { m_model.reset(); }

  std::vector<std::shared_ptr<Model>> GetReferencedModels() override {
    if (!m_model) return {};
    std::vector<std::shared_ptr<Model>> reached = m_model->GetReferencedModels();
    const std::shared_ptr<Model> held = m_model;
    if (std::find(reached.begin(), reached.end(), held) == reached.end()) reached.push_back(held);
    return reached;
  }

  void CollectReferences() override {
    if (m_id.empty()) return;
    SetModel(std::dynamic_pointer_cast<T>(Model::Find(m_id)));
  }

  void WriteXml(engine::XmlNode element) const override {
    if (m_model) element.AppendChild("Id").SetText(m_model->Id());
  }
  void ReadXml(engine::XmlNode element) override {
    if (element.HasContent()) m_id = element.Child("Id").Text();
  }

 private:
  ModelHandler DeleteHandler() { return ModelHandler::Plain::Bind<&ModelRef::HandleModelDeleted>(this); }

  std::shared_ptr<T> m_model;
  std::string m_id;  // read from XML, waiting for CollectReferences
};

}  // namespace vantrel::models
