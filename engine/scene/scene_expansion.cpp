#include "engine/scene/scene_expansion.hpp"

#include <algorithm>

#include "engine/scene/field_binder.hpp"
#include "engine/scene/resources.hpp"
#include "engine/text/split.hpp"

namespace engine {

using serialization::Json;

namespace {

std::string Join(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// A link, a wired call or an asset is a value of its own, never merged key by key.
bool IsLinkValue(const Json& j) {
  return j.is_object() && (j.contains("ref") || j.contains("target") || j.contains("asset") || j.contains("$id"));
}

bool IsInternalKey(const std::string& key) { return !key.empty() && key.front() == '$'; }

void CleanInPlace(Json& value, int scope) {
  if (value.is_array()) {
    for (Json& element : value) CleanInPlace(element, scope);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end();) {
    if (IsInternalKey(it.key())) {
      it = value.erase(it);
    } else {
      CleanInPlace(it.value(), scope);
      ++it;
    }
  }
  if (scope >= 0 && (value.contains("ref") || value.contains("target"))) value["$scope"] = scope;
}

// A value from a file without the builder's own keys; with a scope, the links in it are
// marked with the scope they were written in (values a scene writes over a prefab). The
// value is copied whole and the few builder's keys taken out of the copy: rebuilding each
// object key by key looked every key up again in the object being built.
Json Clean(const Json& value, int scope = -1) {
  Json out = value;
  CleanInPlace(out, scope);
  return out;
}

// An ordered object keeps its members in a vector of pairs whose key is const, so growing it
// copies every member, children and all, instead of moving them. An expanded object gets room
// for its node's keys and those the builder may add after them (a name, a scope, and an
// instance's active, layer, tag and transform).
constexpr std::size_t kAddedKeys = 6;

Json ObjectWithRoom(std::size_t keys) {
  Json out = Json::object();
  out.get_ref<Json::object_t&>().reserve(keys);
  return out;
}

// Records (and vectors such as a position) are overwritten member by member, like the
// field tables read them; anything else is replaced whole.
void Merge(Json& target, const Json& changes, int scope) {
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    Json& slot = target[it.key()];
    if (slot.is_object() && it.value().is_object() && !IsLinkValue(slot) && !IsLinkValue(it.value()))
      Merge(slot, it.value(), scope);
    else
      slot = Clean(it.value(), scope);
  }
}

// The object at a path of names below `root` ("." or "" is the root itself).
Json* FindNode(Json& root, const std::string& path) {
  Json* current = &root;
  for (const std::string_view name : Split(path, '/', EmptyParts::Drop)) {
    if (name == ".") continue;
    Json* next = nullptr;
    if (auto children = current->find("children"); children != current->end() && children->is_array()) {
      for (Json& child : *children)
        if (SceneExpansion::NameOf(child) == name) {
          next = &child;
          break;
        }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

}  // namespace

std::string SceneExpansion::NameOf(const Json& node) {
  const auto it = node.find("name");
  return NameText(it != node.end() ? &*it : nullptr);
}

std::string SceneExpansion::NameText(const Json* name) {
  return name && name->is_string() ? name->get<std::string>() : std::string("GameObject");
}

int SceneExpansion::AddScope(std::string file) {
  m_scopeFiles.push_back(std::move(file));
  return ScopeCount() - 1;
}

Json SceneExpansion::Expand(const Json& node, int scope, const std::string& parentPath,
                            std::vector<std::string>& problems) {
  return Expand(node, nullptr, scope, parentPath, problems);
}

Json SceneExpansion::Expand(const Json& node, const Json* name, int scope, const std::string& parentPath,
                            std::vector<std::string>& problems) {
  if (!node.is_object()) {
    problems.push_back(SceneProblem(ScopeFile(scope), Join(parentPath, "?"), "", "an object must be a JSON object"));
    return nullptr;
  }
  if (node.contains("prefab")) return ExpandInstance(node, name, scope, parentPath, problems);
  const std::string objectPath = Join(parentPath, name ? NameText(name) : NameOf(node));
  Json out = ObjectWithRoom(node.size() + kAddedKeys);
  bool named = false;
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (it.key() == "children" || IsInternalKey(it.key())) continue;
    const bool renamed = name && it.key() == "name";
    out[it.key()] = Clean(renamed ? *name : it.value());
    named = named || renamed;
  }
  // A name the node did not have comes after its own keys, before its children.
  if (name && !named) out["name"] = Clean(*name);
  if (const auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "children must be an array"));
    } else {
      Json& expanded = out["children"] = Json::array();
      for (const Json& child : *children) {
        Json built = Expand(child, scope, objectPath, problems);
        if (!built.is_null()) expanded.push_back(std::move(built));
      }
    }
  }
  return out;
}

Json SceneExpansion::ExpandInstance(const Json& node, const Json* name, int scope, const std::string& parentPath,
                                    std::vector<std::string>& problems) {
  const Json& path = node.at("prefab");
  const auto prefab = path.is_string() ? Resources::Load<Prefab>(path.get<std::string>()) : nullptr;
  if (!prefab) {
    const std::string text = path.is_string() ? "prefab '" + path.get<std::string>() + "' not found"
                                              : std::string("prefab must be a resource path");
    problems.push_back(SceneProblem(ScopeFile(scope), Join(parentPath, NameOf(node)), "", text));
    return nullptr;
  }
  // The prefab's tree is shared and read in place; the instance's name (or the one given
  // for it by an instance of a prefab rooted in this one) is the root's.
  const Json& root = prefab->Root();
  if (!name)
    if (const auto own = node.find("name"); own != node.end()) name = &*own;
  const std::string objectPath = Join(parentPath, name ? NameText(name) : NameOf(root));
  if (std::find(m_openPrefabs.begin(), m_openPrefabs.end(), prefab->Path()) != m_openPrefabs.end()) {
    problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "prefab '" + prefab->Path() + "' contains itself"));
    return nullptr;
  }
  const int inner = AddScope(prefab->File());
  m_openPrefabs.push_back(prefab->Path());
  Json out = Expand(root, name, inner, parentPath, problems);
  m_openPrefabs.pop_back();
  if (out.is_null()) return out;
  out["$scope"] = inner;

  // The instance's own settings replace the prefab root's.
  Json own = Json::object();
  for (const char* key : {"active", "layer", "tag", "transform"})
    if (node.contains(key)) own[key] = node[key];
  ApplyOverride(out, own, scope, objectPath, problems);

  if (const auto overrides = node.find("overrides"); overrides != node.end()) {
    if (!overrides->is_object()) {
      problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "overrides must map object paths to changes"));
      return out;
    }
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
      Json* target = FindNode(out, it.key());
      const std::string targetPath = it.key().empty() || it.key() == "." ? objectPath : objectPath + "/" + it.key();
      if (!target) {
        problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "override target '" + it.key() + "' not found"));
        continue;
      }
      ApplyOverride(*target, it.value(), scope, targetPath, problems);
    }
  }
  return out;
}

void SceneExpansion::ApplyOverride(Json& target, const Json& changes, int scope, const std::string& objectPath,
                                   std::vector<std::string>& problems) {
  if (!changes.is_object()) {
    problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "an override must be a JSON object"));
    return;
  }
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    const std::string& key = it.key();
    if (key == "name" || key == "active" || key == "layer" || key == "tag") {
      target[key] = Clean(it.value());
    } else if (key == "transform" && it.value().is_object()) {
      if (!target["transform"].is_object()) target["transform"] = Json::object();
      Merge(target["transform"], it.value(), scope);
    } else if (key == "components" && it.value().is_object()) {
      for (auto c = it.value().begin(); c != it.value().end(); ++c) {
        Json* entry = nullptr;
        if (auto list = target.find("components"); list != target.end() && list->is_array())
          for (Json& candidate : *list)
            if (candidate.is_object() && candidate.contains("type") && candidate["type"] == c.key()) {
              entry = &candidate;
              break;
            }
        if (!entry || !c.value().is_object()) {
          problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "",
                                          "override of component '" + c.key() + "' that the object does not have"));
          continue;
        }
        if (!(*entry)["fields"].is_object()) (*entry)["fields"] = Json::object();
        Merge((*entry)["fields"], c.value(), scope);
      }
    } else {
      problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "unknown override '" + key + "'"));
    }
  }
}

void SceneExpansion::CollectPrefabPaths(const Json& node, std::vector<std::string>& out) {
  if (!node.is_object()) return;
  if (const auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string())
    out.push_back(prefab->get<std::string>());
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const Json& child : *children) CollectPrefabPaths(child, out);
}

}  // namespace engine
