#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/models/model_blobs.hpp"
#include "core/models/model_handler.hpp"
#include "core/models/model_members.hpp"
#include "core/models/model_reference_base.hpp"
#include "core/runtime/type_name.hpp"

namespace vantrel::models {

class Model;

/// Whether a loaded model counts as the result of a load for class T.
using ModelFilter = bool (*)(const Model&);

/// Callbacks of a load; each may be left empty. `onDone` receives the last model made that
/// is a T, or none.
template <class T>
struct ModelLoadCallbacks {
  std::function<void()> onStart;
  std::function<void(float)> onProgress;
  std::function<void(std::shared_ptr<T>)> onDone;
  std::function<void(const std::string&)> onError;
};

/// A persistent data object of the model store. Every model has a unique identifier, sits
/// in the global registries from its creation until it is deleted, tells listeners when it
/// changes or is deleted, and is deleted when the last reference object holding it lets
/// go (`ModelRef`, `ModelRefs`).
///
/// Models are made only through `Model::Create`, so each one is shared-owned and
/// registered from the start:
///
///     class Note : public Model {
///      public:
///       using Model::Model;
///       std::string Text;
///       void Fields(ModelMembers& m) override { m("Text", Text); }
///     };
///     auto note = Model::Create<Note>();
///
/// Main thread only: the registries have no locks.
class Model : public ModelReferenceBase, public std::enable_shared_from_this<Model> {
 protected:
  /// Only `Create` can make one, so no model escapes the registries.
  struct Made {
    explicit Made() = default;
  };

 public:
  explicit Model(Made);
  ~Model() override = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    auto model = std::make_shared<T>(Made{}, std::forward<Args>(args)...);
    model->Register();
    return model;
  }

  /// The full class name, namespaces included, as the manifest and log lines name it.
  std::string TypeName() const;
  /// The XML element name: the class name without its namespaces.
  std::string ElementName() const;

  /// Lists the public data members in declaration order (see `ModelMembers`); the
  /// identifier is not among them. A class deriving from another model class lists its
  /// base's members first.
  virtual void Fields(ModelMembers& /*members*/) {}

  const std::string& Id() const { return m_id; }
  /// Re-registers the model under the new identifier.
  void SetId(std::string id);
  bool IsRegistered() const { return m_registered; }
  std::int32_t RefCount() const { return m_refCount; }

  // ---- registries
  void Register();
  void Unregister();
  /// The model registered under the identifier; logs an error and gives none when missing.
  static std::shared_ptr<Model> Find(std::string_view id);
  /// Like `Find`, without the error line.
  static std::shared_ptr<Model> Lookup(std::string_view id);
  /// The model under the identifier when its exact class is T; logs an error otherwise.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view id);
  template <class T>
  static std::shared_ptr<T> First();
  static const std::vector<std::shared_ptr<Model>>& GetAll();
  template <class T>
  static std::vector<std::shared_ptr<T>> GetAll();
  static void DeleteAll();
  template <class T>
  static void DeleteAll();

  // ---- listeners
  void AddChangeListener(ModelHandler handler);
  void AddDeleteListener(ModelHandler handler);
  void RemoveChangeListener(const ModelHandler& handler);
  void RemoveDeleteListener(const ModelHandler& handler);
  /// Calls every change listener once, in the order added, over a copy of the list.
  void NotifyChange();
  void InvokeHandler(const ModelHandler& handler);

  // ---- life and references
  /// Runs the delete listeners once each, leaves the registries and releases or deletes
  /// what the reference members hold. Deleting a model that is not registered does nothing.
  void Delete() override;
  void IncreaseRefCount() { ++m_refCount; }
  /// Deletes the model when the count drops to 0 or below.
  void DecreaseRefCount();
  std::vector<ModelReferenceBase*> GetReferenceMembers();
  std::vector<std::shared_ptr<Model>> GetReferencedModels() override;
  /// Resolves the identifiers the reference members read from XML; once per model.
  void CollectReferences() override;

  // ---- persistence (model_persistence.cpp)
  static std::optional<ModelBlobs> SaveAll();
  static std::optional<ModelBlobs> Save(std::vector<std::shared_ptr<Model>> models, bool includeReferences);
  static std::optional<ModelBlobs> Save(const std::shared_ptr<Model>& model);
  static bool SaveAll(const std::string& directory);
  static bool Save(const std::string& directory, std::vector<std::shared_ptr<Model>> models, bool includeReferences);
  static bool Save(const std::string& directory, const std::shared_ptr<Model>& model);

  /// Makes the models of the blobs one by one in a frame-driven routine, then resolves the
  /// references of every registered model and reports the last model made that is a T.
  template <class T = Model>
  static void Load(const std::optional<ModelBlobs>& blobs, ModelLoadCallbacks<T> callbacks) {
    LoadMatching(blobs, &IsA<T>, Erase(std::move(callbacks)));
  }
  /// The same from a directory written by `Save` (directory, ...).
  template <class T = Model>
  static void Load(const std::string& directory, ModelLoadCallbacks<T> callbacks) {
    LoadMatching(directory, &IsA<T>, Erase(std::move(callbacks)));
  }

  template <class T>
  static bool IsA(const Model& model) {
    return dynamic_cast<const T*>(&model) != nullptr;
  }

 private:
  static void LoadMatching(const std::optional<ModelBlobs>& blobs, ModelFilter isResult,
                           ModelLoadCallbacks<Model> callbacks);
  static void LoadMatching(const std::string& directory, ModelFilter isResult, ModelLoadCallbacks<Model> callbacks);
  static std::vector<std::shared_ptr<Model>> WithReferences(std::vector<std::shared_ptr<Model>> models,
                                                            bool includeReferences);
  static std::function<void(std::shared_ptr<Model>)> CollectThen(std::function<void(std::shared_ptr<Model>)> onDone);

  template <class T>
  static ModelLoadCallbacks<Model> Erase(ModelLoadCallbacks<T> callbacks) {
    ModelLoadCallbacks<Model> erased{std::move(callbacks.onStart), std::move(callbacks.onProgress), nullptr,
                                     std::move(callbacks.onError)};
    if (callbacks.onDone)
      erased.onDone = [onDone = std::move(callbacks.onDone)](std::shared_ptr<Model> model) {
        onDone(std::dynamic_pointer_cast<T>(std::move(model)));
      };
    return erased;
  }

  static std::vector<std::shared_ptr<Model>>* ClassList(const std::type_info& type);
  static void LogTypeMismatch(std::string_view id, std::string_view typeName);

  std::string m_id;
  bool m_registered = false;
  bool m_referencesCollected = false;
  std::int32_t m_refCount = 0;
  std::vector<ModelHandler> m_onChangeHandlers;
  std::vector<ModelHandler> m_onDeleteHandlers;
};

template <class T>
std::shared_ptr<T> Model::Find(std::string_view id) {
  std::shared_ptr<Model> found = Find(id);
  if (!found) return nullptr;
  if (typeid(*found) != typeid(T)) {
    LogTypeMismatch(id, runtime::FullTypeName<T>());
    return nullptr;
  }
  return std::static_pointer_cast<T>(found);
}

template <class T>
std::shared_ptr<T> Model::First() {
  const auto* list = ClassList(typeid(T));
  if (!list || list->empty()) return nullptr;
  return std::static_pointer_cast<T>(list->front());
}

template <class T>
std::vector<std::shared_ptr<T>> Model::GetAll() {
  std::vector<std::shared_ptr<T>> out;
  if (const auto* list = ClassList(typeid(T)))
    for (const auto& model : *list) out.push_back(std::static_pointer_cast<T>(model));
  return out;
}

template <class T>
void Model::DeleteAll() {
  for (const auto& model : GetAll<T>()) model->Delete();
}

}  // namespace vantrel::models
