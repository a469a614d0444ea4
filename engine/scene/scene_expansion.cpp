/*
 * Flattens scene data with nested prefab instances into ExpandedObject trees whose settings are
 * pointers to JSON. Those pointers lead either into a held source tree, read in place, or into a
 * copy that the expansion owns, so the expansion must outlive the objects it returns. Expand walks
 * plain nodes and hands instances to ExpandInstance, which loads the prefab, expands its root and
 * lays the instance's settings and overrides on top. Shared prefab trees are never written: an
 * override first copies the transform or the fields it changes. Problems go into the caller's
 * list, and the rest of the data is still expanded.
 */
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
  // Merging {"target": "B"} into {"ref": "A"} key by key would leave an object with both keys,
  // which is neither link.
  return j.is_object() && (j.contains("ref") || j.contains("target") || j.contains("asset") || j.contains("$id"));
}

// Keys such as "$id" and "$scope" belong to the builder; the same keys in a file must not pass for
// them.
bool IsInternalKey(const std::string& key) { return !key.empty() && key.front() == '$'; }

void CleanInPlace(Json& value, int scope) {
  if (value.is_array()) {
    for (Json& element : value) CleanInPlace(element, scope);
    return;
  }
  if (!value.is_object()) return;
  // Erasing already yields the next position, so the iterator advances only when the key stays.
  for (auto it = value.begin(); it != value.end();) {
    if (IsInternalKey(it.key())) {
      it = value.erase(it);
    } else {
      CleanInPlace(it.value(), scope);
      ++it;
    }
  }
  // Comes after the loop, which would otherwise erase the mark again.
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

// Records (and vectors such as a position) are overwritten member by member, like the
// field tables read them; anything else is replaced whole.
void Merge(Json& target, const Json& changes, int scope) {
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    // A missing key is created as null here, which is no object, so the new value is put in whole.
    Json& slot = target[it.key()];
    // With {"x": 1, "y": 2} in the slot, a change of {"y": 5} gives {"x": 1, "y": 5}. Arrays do
    // not merge: the new one replaces the old.
    if (slot.is_object() && it.value().is_object() && !IsLinkValue(slot) && !IsLinkValue(it.value()))
      Merge(slot, it.value(), scope);
    else
      slot = Clean(it.value(), scope);
  }
}

// The object at a path of names below `root` ("." or "" is the root itself).
ExpandedObject* FindNode(ExpandedObject& root, const std::string& path) {
  // Goes down one name at a time and takes the first child that matches, so later siblings of the
  // same name cannot be reached. Empty parts are dropped, which makes "A//B" the same as "A/B".
  ExpandedObject* current = &root;
  for (const std::string_view name : Split(path, '/', EmptyParts::Drop)) {
    if (name == ".") continue;
    ExpandedObject* next = nullptr;
    for (ExpandedObject& child : current->children)
      if (child.name == name) {
        next = &child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

}  // namespace

SceneExpansion::SceneExpansion() = default;
SceneExpansion::~SceneExpansion() = default;

std::string SceneExpansion::NameOf(const Json& node) {
  const auto it = node.find("name");
  return NameText(it != node.end() ? &*it : nullptr);
}

// A missing name and one that is not a string both give the default, without a report.
std::string SceneExpansion::NameText(const Json* name) {
  return name && name->is_string() ? name->get<std::string>() : std::string("GameObject");
}

// Searches all levels of the tree, because a single builder's key anywhere rules out reading it in
// place.
bool SceneExpansion::HasBuilderKeys(const Json& tree) {
  if (tree.is_array()) return std::any_of(tree.begin(), tree.end(), [](const Json& v) { return HasBuilderKeys(v); });
  if (!tree.is_object()) return false;
  for (auto it = tree.begin(); it != tree.end(); ++it)
    if (IsInternalKey(it.key()) || HasBuilderKeys(it.value())) return true;
  return false;
}

// The number returned is the position of the file's name in the list, and it identifies the scope
// from then on.
int SceneExpansion::AddScope(std::string file) {
  m_scopeFiles.push_back(std::move(file));
  return ScopeCount() - 1;
}

// Keeps the tree alive for the pointers into it and answers whether they may point there directly.
// The scan has to come before the move.
bool SceneExpansion::Hold(std::shared_ptr<const Json> tree) {
  const bool inPlace = !HasBuilderKeys(*tree);
  m_trees.push_back(std::move(tree));
  return inPlace;
}

// Holds the tree itself, so it survives even when the resource cache drops the prefab.
bool SceneExpansion::Hold(const Prefab& prefab) {
  m_trees.push_back(prefab.SharedRoot());
  return !prefab.HoldsBuilderKeys();
}

Json& SceneExpansion::Own(Json value) {
  // Each value has its own allocation, so its address stays the same while the list grows.
  m_owned.push_back(std::make_unique<Json>(std::move(value)));
  return *m_owned.back();
}

// In place, the result points into the held tree. Otherwise it is a copy without builder's keys,
// owned by the expansion.
const Json* SceneExpansion::Use(const Json& value, bool inPlace) { return inPlace ? &value : &Own(Clean(value)); }

std::optional<ExpandedObject> SceneExpansion::Expand(const Json& node, bool inPlace, int scope,
                                                     const std::string& parentPath, std::vector<std::string>& problems) {
  return Expand(node, inPlace, nullptr, scope, parentPath, problems);
}

// `name`, when given, replaces the node's own, so an instance can name the prefab root before any
// path below it is formed.
std::optional<ExpandedObject> SceneExpansion::Expand(const Json& node, bool inPlace, const Json* name, int scope,
                                                     const std::string& parentPath, std::vector<std::string>& problems) {
  if (!node.is_object()) {
    problems.push_back(SceneProblem(ScopeFile(scope), Join(parentPath, "?"), "", "an object must be a JSON object"));
    return std::nullopt;
  }
  // An instance takes another route, in which "components" and "children" written beside "prefab"
  // are not read; changes to those go through "overrides".
  if (node.contains("prefab")) return ExpandInstance(node, inPlace, name, scope, parentPath, problems);
  ExpandedObject out;
  out.name = name ? NameText(name) : NameOf(node);
  const std::string objectPath = Join(parentPath, out.name);
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    if (key == "tag") {
      out.tag = Use(*it, inPlace);
    } else if (key == "layer") {
      out.layer = Use(*it, inPlace);
    } else if (key == "active") {
      out.active = Use(*it, inPlace);
    } else if (key == "transform") {
      out.transform = Use(*it, inPlace);
    } else if (key == "components") {
      // The list is taken or copied as a whole, so the entry pointers stored below share its
      // lifetime.
      const Json& list = *Use(*it, inPlace);
      if (!list.is_array()) {
        out.componentsNotList = true;
        continue;
      }
      out.components.reserve(list.size());
      // Entries that are not objects are kept with no fields; the build reports them when it
      // creates the components.
      for (const Json& entry : list) {
        const auto fields = entry.is_object() ? entry.find("fields") : entry.end();
        out.components.push_back({&entry, fields != entry.end() ? &*fields : nullptr});
      }
    }
  }
  if (const auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "children must be an array"));
    } else {
      out.children.reserve(children->size());
      for (const Json& child : *children) {
        std::optional<ExpandedObject> built = Expand(child, inPlace, nullptr, scope, objectPath, problems);
        // A child that could not be expanded is left out, and its siblings stay.
        if (built) out.children.push_back(std::move(*built));
      }
    }
  }
  return out;
}

std::optional<ExpandedObject> SceneExpansion::ExpandInstance(const Json& node, bool inPlace, const Json* name,
                                                             int scope, const std::string& parentPath,
                                                             std::vector<std::string>& problems) {
  const Json& path = node.at("prefab");
  // Goes through the resource cache, so many instances of one prefab share a single loaded object.
  const auto prefab = path.is_string() ? Resources::Load<Prefab>(path.get<std::string>()) : nullptr;
  if (!prefab) {
    const std::string text = path.is_string() ? "prefab '" + path.get<std::string>() + "' not found"
                                              : std::string("prefab must be a resource path");
    problems.push_back(SceneProblem(ScopeFile(scope), Join(parentPath, NameOf(node)), "", text));
    return std::nullopt;
  }
  // The prefab's tree is shared and read in place; the instance's name (or the one given
  // for it by an instance of a prefab rooted in this one) is the root's.
  const Json& root = prefab->Root();
  if (!name)
    if (const auto own = node.find("name"); own != node.end()) name = &*own;
  // The name given from outside comes first, then the instance's own, then that of the prefab's
  // root.
  const std::string objectPath = Join(parentPath, name ? NameText(name) : NameOf(root));
  // The list holds the prefabs being expanded right now. If A contains B and B contains A, the
  // second A is refused; two instances of A side by side are fine, as the first is taken off
  // before the second starts.
  if (std::find(m_openPrefabs.begin(), m_openPrefabs.end(), prefab->Path()) != m_openPrefabs.end()) {
    problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "prefab '" + prefab->Path() + "' contains itself"));
    return std::nullopt;
  }
  const bool prefabInPlace = Hold(*prefab);
  // Links written inside the prefab belong to this new scope, not to the one the instance was
  // written in.
  const int inner = AddScope(prefab->File());
  m_openPrefabs.push_back(prefab->Path());
  std::optional<ExpandedObject> out = Expand(root, prefabInPlace, name, inner, parentPath, problems);
  // Taken off before the result is tested, so a failed expansion does not leave the prefab marked
  // as open.
  m_openPrefabs.pop_back();
  if (!out) return out;
  out->scope = inner;

  // The instance's own settings replace the prefab root's, in this order.
  for (const char* key : {"active", "layer", "tag", "transform"})
    if (const auto own = node.find(key); own != node.end())
      ApplyOverrideKey(*out, key, *own, inPlace, scope, objectPath, problems);

  // Applied after the instance's own settings, so a "tag" under the "." override wins over one
  // written beside "prefab".
  if (const auto overrides = node.find("overrides"); overrides != node.end()) {
    if (!overrides->is_object()) {
      problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "overrides must map object paths to changes"));
      return out;
    }
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
      // Names are compared as they stand now, including any that an earlier override has changed.
      ExpandedObject* target = FindNode(*out, it.key());
      // For an instance at "Level/Door", the key "Handle" is reported as "Level/Door/Handle", and
      // "." or an empty key as "Level/Door".
      const std::string targetPath = it.key().empty() || it.key() == "." ? objectPath : objectPath + "/" + it.key();
      if (!target) {
        problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "override target '" + it.key() + "' not found"));
        continue;
      }
      ApplyOverride(*target, it.value(), inPlace, scope, targetPath, problems);
    }
  }
  return out;
}

void SceneExpansion::ApplyOverride(ExpandedObject& target, const Json& changes, bool inPlace, int scope,
                                   const std::string& objectPath, std::vector<std::string>& problems) {
  if (!changes.is_object()) {
    problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "an override must be a JSON object"));
    return;
  }
  for (auto it = changes.begin(); it != changes.end(); ++it)
    ApplyOverrideKey(target, it.key(), it.value(), inPlace, scope, objectPath, problems);
}

// Applies one setting to an expanded object. Simple settings swap the pointer, while transforms
// and component fields are merged into an owned copy. `scope` is that of the data the change was
// written in, not that of the target.
void SceneExpansion::ApplyOverrideKey(ExpandedObject& target, const std::string& key, const Json& value, bool inPlace,
                                      int scope, const std::string& objectPath, std::vector<std::string>& problems) {
  if (key == "name") {
    target.name = NameText(&value);
  } else if (key == "active") {
    target.active = Use(value, inPlace);
  } else if (key == "layer") {
    target.layer = Use(value, inPlace);
  } else if (key == "tag") {
    target.tag = Use(value, inPlace);
  } else if (key == "transform" && value.is_object()) {
    // The transform may still point into the prefab's shared tree, where a write would change
    // every other instance. The first override makes the copy, and later ones merge into it, so
    // outer changes build on inner ones.
    if (!target.transformOwned) {
      target.transform =
          &Own(target.transform && target.transform->is_object() ? *target.transform : Json(Json::object()));
      target.transformOwned = true;
    }
    // Removing const is allowed here, as the flag guarantees that the pointer leads to the
    // expansion's own, non-const value.
    Merge(const_cast<Json&>(*target.transform), value, scope);
  } else if (key == "components" && value.is_object()) {
    for (auto c = value.begin(); c != value.end(); ++c) {
      ExpandedObject::Component* entry = nullptr;
      // Overrides name components by type, so with two of one type the first in the list is
      // changed.
      for (ExpandedObject::Component& candidate : target.components) {
        const Json& data = *candidate.data;
        // The key's presence is tested first, because reading a missing key of a const JSON object
        // is undefined.
        if (data.is_object() && data.contains("type") && data["type"] == c.key()) {
          entry = &candidate;
          break;
        }
      }
      if (!entry || !c.value().is_object()) {
        problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "",
                                        "override of component '" + c.key() + "' that the object does not have"));
        continue;
      }
      // The entry's fields are copied the first time an override changes them; the copy is
      // the expansion's own from then on.
      if (!entry->fieldsOwned) {
        entry->fields = &Own(entry->fields && entry->fields->is_object() ? *entry->fields : Json(Json::object()));
        entry->fieldsOwned = true;
      }
      // The scope goes along to mark links. If a scene with scope 0 writes a "ref" over a
      // component of a prefab with scope 1, the link is marked 0, the place it was written in.
      Merge(const_cast<Json&>(*entry->fields), c.value(), scope);
    }
  } else {
    // A "transform" or "components" whose value is not an object ends here too.
    problems.push_back(SceneProblem(ScopeFile(scope), objectPath, "", "unknown override '" + key + "'"));
  }
}

// Takes a tree the builder wrote itself, so it is not cleaned: its "$id" keys are needed to
// redirect copied links.
ExpandedObject SceneExpansion::FromBuilderTree(Json tree) { return FromBuilderNode(Own(std::move(tree))); }

// Relies on the layout that the snapshot writes: lists are arrays and each component has "fields",
// without which `at` throws.
ExpandedObject SceneExpansion::FromBuilderNode(const Json& node) {
  ExpandedObject out;
  out.name = NameOf(node);
  if (const auto id = node.find("$id"); id != node.end()) out.id = id->get<InstanceId>();
  // Pairs each key with the member it fills; a key that is absent leaves its pointer unset.
  for (const auto& [key, slot] : {std::pair{"tag", &out.tag}, std::pair{"layer", &out.layer},
                                  std::pair{"active", &out.active}, std::pair{"transform", &out.transform}})
    if (const auto it = node.find(key); it != node.end()) *slot = &*it;
  if (const auto list = node.find("components"); list != node.end())
    for (const Json& entry : *list) {
      const auto id = entry.find("$id");
      out.components.push_back({&entry, &entry.at("fields"), id != entry.end() ? id->get<InstanceId>() : 0});
    }
  if (const auto children = node.find("children"); children != node.end())
    for (const Json& child : *children) out.children.push_back(FromBuilderNode(child));
  return out;
}

// Lists the prefabs named by this node and its children, parents first and with repeats. The
// prefabs are not opened, so those nested in their files are not listed.
void SceneExpansion::CollectPrefabPaths(const Json& node, std::vector<std::string>& out) {
  if (!node.is_object()) return;
  if (const auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string())
    out.push_back(prefab->get<std::string>());
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const Json& child : *children) CollectPrefabPaths(child, out);
}

}  // namespace engine
