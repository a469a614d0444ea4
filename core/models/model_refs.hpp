#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/models/list_utility.hpp"
#include "core/models/model.hpp"
#include "core/models/model_reference_member.hpp"
#include "core/runtime/type_name.hpp"
#include "engine/log/log.hpp"

namespace vantrel::models {

/// An ordered list of models of class T that keeps the reference count of each item (the
/// same model may stand in it more than once, counting once per entry). An item deleted
/// elsewhere leaves the list without a second count change.
template <class T>
class ModelRefs final : public ModelReferenceMember {
 public:
  ModelRefs() = default;
  ~ModelRefs() override {
    for (const auto& model : m_models) model->RemoveDeleteListener(DeleteHandler());
  }

  const std::shared_ptr<T>& operator[](std::size_t index) const { return m_models[index]; }
  /// Replaces the item at the index, moving its count and listener to the new model.
  void Set(std::size_t index, std::shared_ptr<T> model) {
    if (!model || model == m_models[index]) return;
    std::shared_ptr<T> old = std::exchange(m_models[index], model);
    Hold(model);
    Release(old);
  }
  std::size_t Count() const { return m_models.size(); }
  std::shared_ptr<T> Last() const { return m_models.empty() ? nullptr : m_models.back(); }
  bool Contains(const std::shared_ptr<T>& model) const {
    return std::find(m_models.begin(), m_models.end(), model) != m_models.end();
  }

  void Add(std::shared_ptr<T> model) {
    if (!model) return;
    m_models.push_back(model);
    Hold(model);
  }
  /// Lets go of the model's first entry; a model that is not in the list keeps its count.
  void Remove(const std::shared_ptr<T>& model) {
    auto it = std::find(m_models.begin(), m_models.end(), model);
    if (it != m_models.end()) RemoveEntry(it);
  }
  void RemoveAt(std::size_t index) {
    if (index >= m_models.size()) {
      engine::Log::Error("Can't remove because '" + std::to_string(index) + "' is out of index");
      return;
    }
    RemoveEntry(m_models.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void Clear() {
    const std::vector<std::shared_ptr<T>> items = m_models;
    for (auto it = items.rbegin(); it != items.rend(); ++it) Release(*it);
    m_models.clear();
  }

  void Delete() override { Clear(); }
  void HandleModelDeleted(Model& model) {
    auto it = std::find_if(m_models.begin(), m_models.end(), [&](const auto& m) { return m.get() == &model; });
    if (it != m_models.end()) m_models.erase(it);
  }

  std::vector<std::shared_ptr<Model>> GetReferencedModels() override {
    std::vector<std::shared_ptr<Model>> reached;
    for (std::size_t i = 0; i < m_models.size(); ++i) {
      const std::shared_ptr<Model> item = m_models[i];
      reached.push_back(item);
      ListUtility::AddList(reached, item->GetReferencedModels());
    }
    ListUtility::Distinct(reached);
    return reached;
  }

  void CollectReferences() override {
    Clear();
    if (!m_ids) return;
    for (const std::string& id : *m_ids) {
      std::shared_ptr<Model> found = Model::Lookup(id);
      if (!found) {
        engine::Log::Error("Could not collect reference of '" + runtime::FullTypeName<T>() + "' with id '" + id + "'");
        continue;
      }
      Add(std::dynamic_pointer_cast<T>(found));  // a model of another class is left out
    }
  }

  void WriteXml(engine::XmlNode element) const override {
    for (const auto& model : m_models) element.AppendChild("Id").SetText(model->Id());
  }
  void ReadXml(engine::XmlNode element) override {
    m_ids.emplace();
    for (const engine::XmlNode child : element.Children()) m_ids->push_back(child.Text());
  }

  /// Walks the items by index while the index is below the current count, so the list may
  /// change during the walk.
  class Iterator {
   public:
    Iterator(const ModelRefs* refs, std::size_t index) : m_refs(refs), m_index(index) {}
    const std::shared_ptr<T>& operator*() const { return (*m_refs)[m_index]; }
    Iterator& operator++() {
      ++m_index;
      return *this;
    }
    bool operator!=(const Iterator&) const { return m_index < m_refs->Count(); }

   private:
    const ModelRefs* m_refs;
    std::size_t m_index;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, 0); }

 private:
  ModelHandler DeleteHandler() { return ModelHandler::WithModel::Bind<&ModelRefs::HandleModelDeleted>(this); }
  void Hold(const std::shared_ptr<T>& model) {
    if (!model) return;
    model->IncreaseRefCount();
    model->AddDeleteListener(DeleteHandler());
  }
  void Release(const std::shared_ptr<T>& model) {
    if (!model) return;
    model->RemoveDeleteListener(DeleteHandler());
    model->DecreaseRefCount();
  }
  void RemoveEntry(typename std::vector<std::shared_ptr<T>>::iterator it) {
    const std::shared_ptr<T> model = *it;
    m_models.erase(it);
    Release(model);
  }

  std::vector<std::shared_ptr<T>> m_models;
  std::optional<std::vector<std::string>> m_ids;  // read from XML, waiting for CollectReferences
};

}  // namespace vantrel::models
