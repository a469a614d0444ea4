/*
 * Carries a model through registration, lookup, change notices, reference walking and deletion.
 * The registries hold owning pointers, so a registered model lives on even when nothing else holds
 * it. Deletion runs the delete listeners first, then leaves the registries, then releases the
 * reference members, which can bring other models' counts to zero and delete them in turn.
 * Identifiers that references read from XML are resolved later by CollectReferences, so the models
 * they name must be registered by then.
 */
#include "core/models/model.hpp"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "core/models/guid.hpp"
#include "core/models/list_utility.hpp"
#include "engine/log/log.hpp"

namespace vantrel::models {

namespace {

// Three owning views of the registered models. The class lists and the instance list hold each one
// in order of registration; the identifier map holds one model per identifier, the first to claim
// it.
struct Registries {
  std::unordered_map<std::string, std::shared_ptr<Model>> sortedInstances;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<Model>>> typeSortedInstances;
  std::vector<std::shared_ptr<Model>> instances;
};

Registries& Registry() {
  static Registries registries;
  return registries;
}

void EraseFirst(std::vector<std::shared_ptr<Model>>& list, const Model* model) {
  auto it = std::find_if(list.begin(), list.end(), [model](const auto& m) { return m.get() == model; });
  if (it != list.end()) list.erase(it);
}

// Matches by handler equality and takes out one entry, so a listener added twice must be removed
// twice.
void EraseFirst(std::vector<ModelHandler>& list, const ModelHandler& handler) {
  auto it = std::find(list.begin(), list.end(), handler);
  if (it != list.end()) list.erase(it);
}

// Models whose references are being walked; two models that hold each other would
// otherwise walk each other without end.
std::vector<const Model*>& ModelsBeingWalked() {
  static std::vector<const Model*> walking;
  return walking;
}

class ReferenceMemberList final : public ModelMembers {
 public:
  std::vector<ModelReferenceBase*> members;

 protected:
  void OnReference(std::string_view /*name*/, ModelReferenceMember& member) override { members.push_back(&member); }
};

}  // namespace

Model::Model(Made) : m_id(NewGuid()) {}

std::string Model::TypeName() const { return runtime::FullTypeName(typeid(*this)); }

std::string Model::ElementName() const {
  const std::string full = TypeName();
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Model::SetId(std::string id) {
  // Must run before the assignment, because the identifier entry is found through the old m_id.
  // Registering again puts the model at the end of its class list and the instance list.
  Unregister();
  m_id = std::move(id);
  Register();
}

void Model::Register() {
  if (m_registered) return;
  m_registered = true;
  Registries& r = Registry();
  std::shared_ptr<Model> self = shared_from_this();
  // Leaves an earlier entry in place when the identifier is taken; the later model still joins
  // both lists, but Lookup gives the first.
  r.sortedInstances.try_emplace(m_id, self);
  r.typeSortedInstances[std::type_index(typeid(*this))].push_back(self);
  r.instances.push_back(std::move(self));
}

void Model::Unregister() {
  if (!m_registered) return;
  m_registered = false;
  std::shared_ptr<Model> keepAlive = shared_from_this();  // the registries may hold the last owner
  Registries& r = Registry();
  // Only this model's own entry goes: a model that shares its identifier with an earlier
  // one never got an entry, and must not take the other's with it.
  auto sorted = r.sortedInstances.find(m_id);
  if (sorted != r.sortedInstances.end() && sorted->second.get() == this) r.sortedInstances.erase(sorted);
  if (auto* list = ClassList(typeid(*this))) EraseFirst(*list, this);
  EraseFirst(r.instances, this);
}

std::shared_ptr<Model> Model::Lookup(std::string_view id) {
  const auto& sorted = Registry().sortedInstances;
  auto it = sorted.find(std::string(id));
  return it == sorted.end() ? nullptr : it->second;
}

std::shared_ptr<Model> Model::Find(std::string_view id) {
  std::shared_ptr<Model> found = Lookup(id);
  if (!found) engine::Log::Error("Could not find model with id '" + std::string(id) + "'");
  return found;
}

void Model::LogTypeMismatch(std::string_view id, std::string_view typeName) {
  engine::Log::Error("Could not find model with id '" + std::string(id) + "' and type '" + std::string(typeName) +
                     "'");
}

// Null means that no model of exactly this class was ever registered, since an emptied list stays
// in the map. Models of derived classes sit in lists of their own.
std::vector<std::shared_ptr<Model>>* Model::ClassList(const std::type_info& type) {
  auto& byType = Registry().typeSortedInstances;
  auto it = byType.find(std::type_index(type));
  return it == byType.end() ? nullptr : &it->second;
}

const std::vector<std::shared_ptr<Model>>& Model::GetAll() { return Registry().instances; }

void Model::DeleteAll() {
  // Every registered model leaves the registries when deleted, so this ends.
  auto& instances = Registry().instances;
  while (!instances.empty()) instances.front()->Delete();
}

void Model::AddChangeListener(ModelHandler handler) {
  if (!handler) {
    engine::Log::Error("Failed to add ChangeListener on Model but the given callback is null!");
    return;
  }
  m_onChangeHandlers.push_back(std::move(handler));
}

void Model::AddDeleteListener(ModelHandler handler) {
  if (!handler) {
    engine::Log::Error("Failed to add DeleteListener on Model but the given callback is null!");
    return;
  }
  m_onDeleteHandlers.push_back(std::move(handler));
}

void Model::RemoveChangeListener(const ModelHandler& handler) { EraseFirst(m_onChangeHandlers, handler); }

void Model::RemoveDeleteListener(const ModelHandler& handler) { EraseFirst(m_onDeleteHandlers, handler); }

void Model::NotifyChange() {
  std::shared_ptr<Model> keepAlive = shared_from_this();
  // A listener may add or remove listeners while it runs, which could invalidate iterators into
  // the member list.
  const std::vector<ModelHandler> handlers = m_onChangeHandlers;
  for (const ModelHandler& handler : handlers) InvokeHandler(handler);
}

void Model::InvokeHandler(const ModelHandler& handler) { handler.Invoke(*this); }

void Model::Delete() {
  // The registration, not the identifier lookup, says whether the model is still alive:
  // a model whose identifier another model took is deletable too.
  if (!m_registered) return;
  std::shared_ptr<Model> keepAlive = shared_from_this();
  while (!m_onDeleteHandlers.empty()) {
    // Copied, because the entry itself is erased after the call.
    const ModelHandler handler = m_onDeleteHandlers.front();
    InvokeHandler(handler);
    RemoveDeleteListener(handler);
  }
  Unregister();
  // Comes after Unregister, so that a Delete arriving back through a chain of references finds
  // m_registered false and returns.
  for (ModelReferenceBase* member : GetReferenceMembers()) member->Delete();
}

void Model::DecreaseRefCount() {
  // With two references, the first release goes from 2 to 1 and keeps the model; the second
  // reaches 0 and deletes it.
  if (--m_refCount <= 0) Delete();
}

std::vector<ModelReferenceBase*> Model::GetReferenceMembers() {
  ReferenceMemberList list;
  Fields(list);
  return list.members;
}

std::vector<std::shared_ptr<Model>> Model::GetReferencedModels() {
  auto& walking = ModelsBeingWalked();
  // Say A and B hold each other through ModelRef members. Walking A enters B, whose reference asks
  // A again and gets an empty list here; that reference then adds A, and A's reference adds B. The
  // result is A, B, so a model in a cycle appears among its own references.
  if (std::find(walking.begin(), walking.end(), this) != walking.end()) return {};
  walking.push_back(this);
  std::vector<std::shared_ptr<Model>> reached;
  for (ModelReferenceBase* member : GetReferenceMembers()) ListUtility::AddList(reached, member->GetReferencedModels());
  walking.erase(std::find(walking.begin(), walking.end(), this));
  ListUtility::Distinct(reached);
  return reached;
}

void Model::CollectReferences() {
  if (m_referencesCollected) return;
  // Stays set, so the pass after a later load skips this model and leaves its references as they
  // are.
  m_referencesCollected = true;
  for (ModelReferenceBase* member : GetReferenceMembers()) member->CollectReferences();
}

}  // namespace vantrel::models
