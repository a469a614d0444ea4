/*
 * Builds live objects from expanded scene data in two passes. The Add methods turn a scene, a
 * prefab or a snapshot of an existing object into ExpandedObject trees, and Create makes the
 * objects and components from them at once, queuing each component's fields. Finish then binds the
 * queued fields, which yields the links, resolves those links, logs the collected problems and
 * ends the world's construction batch. Scopes tie the passes together: each one records where the
 * paths written in one piece of data are searched from.
 */
#include "engine/scene/scene_build.hpp"

#include <typeindex>

#include "engine/log/log.hpp"
#include "engine/scene/field_binder.hpp"

namespace engine {

// A component that exists but has not read its fields yet. The pointers are plain, so the trees
// behind them must stay held by the expansion until Finish has run.
struct SceneBuild::PendingComponent {
  Component* component;
  const ComponentRegistry::Entry* entry;
  const serialization::Json* fields;  // inside one of the kept trees
  int scope;
  std::string objectPath;
};

using serialization::Json;

namespace {

Component* FindComponentNamed(const GameObject& object, std::string_view typeName) {
  // The first live component with exactly this type name wins, so a second one of the same type
  // cannot be reached by name.
  for (const auto& c : object.Components())
    if (!c->IsPendingDestroy() && c->TypeName() == typeName) return c.get();
  return nullptr;
}

// The first live top-level object of `roots` named by the path's first part, then the rest below it.
GameObject* FindBelowRoots(const std::vector<GameObject*>& roots, std::string_view path) {
  // "A/B/C" splits into "A" and "B/C". Without a slash the whole path is the first part and the
  // rest is empty.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* root : roots) {
    if (root->IsPendingDestroy() || root->Name() != first) continue;
    // A root with the right name but nothing at the rest of the path does not end the search,
    // since another root may share the name.
    if (Transform* found = root->GetTransform().Find(rest)) return &found->GetGameObject();
  }
  return nullptr;
}

// A missing key leaves `value` as the caller set it, which is how a partly written transform keeps
// its other settings.
template <class T>
void ReadSetting(const Json& node, const char* key, T& value, const char* field, std::vector<std::string>& errors) {
  if (const auto it = node.find(key); it != node.end()) serialization::ReadJsonValue(*it, value, field, errors);
}

}  // namespace

SceneBuild::SceneBuild(World& world, const ComponentRegistry& registry) : m_world(world), m_registry(registry) {
  // Opens the batch that Finish closes, so everything the build creates falls between the two.
  m_world.BeginConstruction();
}

// Closes the batch even when the caller returns early. After an explicit Finish this call does
// nothing.
SceneBuild::~SceneBuild() { Finish(); }

void SceneBuild::Problem(int scope, const std::string& objectPath, const std::string& field, const std::string& text) {
  m_problems.push_back(SceneProblem(m_expansion.ScopeFile(scope), objectPath, field, text));
}

std::vector<GameObject*> SceneBuild::AddScene(const Json& scene, const std::string& file) {
  // The fields are read as late as Finish, when the caller's tree may be gone, hence the copy.
  return AddScene(std::make_shared<const Json>(scene), file);
}

std::vector<GameObject*> SceneBuild::AddScene(std::shared_ptr<const Json> data, const std::string& file) {
  // Stays valid after `data` is moved into the expansion, because moving the shared pointer does
  // not move the tree.
  const Json& scene = *data;
  const int scope = m_expansion.AddScope(file);
  // m_scopes runs parallel to the expansion's scopes, with the same numbers as indexes.
  m_scopes.resize(static_cast<std::size_t>(m_expansion.ScopeCount()));
  m_scopes[static_cast<std::size_t>(scope)].isScene = true;
  const auto objects = scene.is_object() ? scene.find("objects") : scene.end();
  if (objects == scene.end() || !objects->is_array()) {
    m_problems.push_back(file + ": a scene must be an object with an \"objects\" array");
    return {};
  }
  // The components bind their fields where the scene and its prefabs wrote them, so the
  // expansion keeps their data until the build ends.
  const bool inPlace = m_expansion.Hold(std::move(data));
  std::vector<GameObject*> built;
  for (const Json& node : *objects) {
    const std::optional<ExpandedObject> expanded = m_expansion.Expand(node, inPlace, scope, "", m_problems);
    if (!expanded) continue;
    // Expanding may have added scopes for nested prefabs, and Create indexes m_scopes with their
    // numbers, so the list must grow first.
    m_scopes.resize(static_cast<std::size_t>(m_expansion.ScopeCount()));
    GameObject& root = Create(*expanded, nullptr, scope, "");
    m_scopes[static_cast<std::size_t>(scope)].roots.push_back(&root);
    built.push_back(&root);
  }
  return built;
}

GameObject* SceneBuild::AddPrefab(const Prefab& prefab, Transform* parent) {
  const int scope = m_expansion.AddScope(prefab.File());
  const bool inPlace = m_expansion.Hold(prefab);
  std::optional<ExpandedObject> expanded = m_expansion.Expand(prefab.Root(), inPlace, scope, "", m_problems);
  if (!expanded) return nullptr;
  expanded->scope = scope;
  // Renamed before Create, so the paths in later reports carry the suffix too.
  expanded->name += "(Clone)";
  m_scopes.resize(static_cast<std::size_t>(m_expansion.ScopeCount()));
  return &Create(*expanded, parent, scope, "");
}

GameObject* SceneBuild::AddClone(const GameObject& original, Transform* parent) {
  // A copy has no file, so this text stands where reports name one.
  const int scope = m_expansion.AddScope("copy of '" + original.Name() + "'");
  // The original is written out as JSON and built again through the same Create as file data. The
  // expansion owns the snapshot, as the queued fields point into it.
  ExpandedObject copy = m_expansion.FromBuilderTree(Snapshot(original, original.Name()));
  copy.scope = scope;
  copy.name = original.Name() + "(Clone)";
  m_scopes.resize(static_cast<std::size_t>(m_expansion.ScopeCount()));
  return &Create(copy, parent, scope, "");
}

// Writes an object in the layout of scene data, plus a "$id" for each object and component. Create
// uses these ids to pair originals with their copies. Objects and components about to be destroyed
// are left out.
Json SceneBuild::Snapshot(const GameObject& object, const std::string& objectPath) {
  const Transform& t = object.GetTransform();
  Json node = {{"name", object.Name()},
               {"$id", object.GetInstanceId()},
               {"active", object.ActiveSelf()},
               {"tag", object.Tag()},
               {"layer", object.Layer()},
               {"transform",
                {{"position", serialization::WriteJsonValue(t.LocalPosition())},
                 {"rotation", t.LocalRotation()},
                 {"scale", serialization::WriteJsonValue(t.LocalScale())}}}};
  Json& components = node["components"] = Json::array();
  for (const auto& c : object.Components()) {
    if (c->IsPendingDestroy()) continue;
    const ComponentRegistry::Entry* entry = m_registry.Find(c->TypeName());
    // A class that inherits its type name from a registered parent would find the parent's entry,
    // and the copy would be of the wrong type. Comparing the real type catches this.
    if (!entry || entry->type != std::type_index(typeid(*c))) {
      m_problems.push_back("copy of '" + objectPath + "': component " + std::string(c->TypeName()) +
                           " is not registered and is left out");
      continue;
    }
    Json fields = Json::object();
    FieldWriter writer(fields);
    entry->write(*c, writer);
    components.push_back({{"type", entry->typeName}, {"$id", c->GetInstanceId()}, {"fields", std::move(fields)}});
  }
  Json& children = node["children"] = Json::array();
  for (const Transform* child : t.Children()) {
    const GameObject& go = child->GetGameObject();
    if (!go.IsPendingDestroy()) children.push_back(Snapshot(go, objectPath + "/" + go.Name()));
  }
  return node;
}

// Builds one node and then everything below it. Children inherit `scope` unless they are the root
// of a nested prefab, which carries its own.
GameObject& SceneBuild::Create(const ExpandedObject& node, Transform* parent, int scope, const std::string& parentPath) {
  GameObject& object = m_world.CreateGameObject(node.name, parent);
  const std::string objectPath = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  if (node.scope >= 0) {
    scope = node.scope;
    // Paths written in this scope's data are searched from this object.
    m_scopes[static_cast<std::size_t>(scope)].root = &object;
  }
  // Zero marks a node read from a file. For a copy, this pairs the original's id with the new one,
  // say 12 with 40.
  if (node.id != 0) m_copies[node.id] = object.GetInstanceId();

  std::vector<std::string> errors;
  // Starting from the new object's own values makes the setters below harmless when a setting is
  // absent.
  std::string tag = object.Tag();
  int layer = object.Layer();
  bool active = true;
  if (node.tag) serialization::ReadJsonValue(*node.tag, tag, "tag", errors);
  if (node.layer) serialization::ReadJsonValue(*node.layer, layer, "layer", errors);
  if (node.active) serialization::ReadJsonValue(*node.active, active, "active", errors);
  object.SetTag(tag);
  object.SetLayer(layer);
  if (const Json* t = node.transform) {
    Transform& transform = object.GetTransform();
    Vec3 position = transform.LocalPosition();
    float rotation = transform.LocalRotation();
    Vec3 scale = transform.LocalScale();
    ReadSetting(*t, "position", position, "transform.position", errors);
    ReadSetting(*t, "rotation", rotation, "transform.rotation", errors);
    ReadSetting(*t, "scale", scale, "transform.scale", errors);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
  }
  for (const std::string& error : errors)
    m_problems.push_back(SceneFieldProblem(m_expansion.ScopeFile(scope), objectPath, error));
  if (!active) object.SetActive(false);

  // A parent's components are queued before those of its children, and Finish binds them in that
  // order.
  AddComponents(object, node, scope, objectPath);
  for (const ExpandedObject& child : node.children) Create(child, &object.GetTransform(), scope, objectPath);
  return object;
}

void SceneBuild::AddComponents(GameObject& object, const ExpandedObject& node, int scope, const std::string& objectPath) {
  // The object itself stays, just without components.
  if (node.componentsNotList) return Problem(scope, objectPath, "", "components must be an array");
  for (const ExpandedObject::Component& c : node.components) {
    const Json& data = *c.data;
    const auto type = data.is_object() ? data.find("type") : data.end();
    if (type == data.end() || !type->is_string()) {
      Problem(scope, objectPath, "", "a component needs a \"type\"");
      continue;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const ComponentRegistry::Entry* entry = m_registry.Find(typeName);
    if (!entry) {
      Problem(scope, objectPath, "", "unknown component type '" + typeName + "'");
      continue;
    }
    // Created now but bound in Finish, so that a link can name a component that comes later in the
    // data.
    Component& component = object.AddComponentInstance(entry->create());
    if (c.id != 0) m_copies[c.id] = component.GetInstanceId();
    // Wrong fields are reported, but the component is kept and bound over an empty object.
    if (c.fields && !c.fields->is_object()) Problem(scope, objectPath, entry->typeName, "fields must be a JSON object");
    // Static, because the queue keeps its address beyond this call.
    static const Json kNoFields = Json::object();
    const bool hasFields = c.fields && c.fields->is_object();
    m_pending.push_back({&component, entry, hasFields ? c.fields : &kNoFields, scope, objectPath});
  }
}

// Finds the object that a written path means. A leading slash searches the kept scene, so
// "/Hud/Score" looks there for "Hud/Score". In a scene's scope the path begins with a top-level
// object's name. In a prefab's scope it begins below the root, which itself is ".".
GameObject* SceneBuild::FindInScope(int scope, const std::string& path) const {
  if (!path.empty() && path.front() == '/') {
    const SceneInfo* kept = m_world.FindScene(World::kKeptScene);
    return kept ? FindBelowRoots(kept->roots, std::string_view(path).substr(1)) : nullptr;
  }
  const Scope& s = m_scopes[static_cast<std::size_t>(scope)];
  if (s.isScene) return FindBelowRoots(s.roots, path);
  if (!s.root) return nullptr;
  if (path == ".") return s.root;
  Transform* found = s.root->GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

void SceneBuild::Resolve(const SceneLink& link) {
  GameObject* object = nullptr;
  Component* component = nullptr;
  if (link.cloneOf != 0) {
    // A copied link: to the copy when the target was copied too, else to the same target.
    const auto copy = m_copies.find(link.cloneOf);
    // If object 12 was copied as 40, a copied link to 12 now goes to 40. A link to an object
    // outside the copied tree has no entry and keeps its id.
    Object* target = m_world.FindObject(copy != m_copies.end() ? copy->second : link.cloneOf);
    if ((component = dynamic_cast<Component*>(target))) object = &component->GetGameObject();
    else object = dynamic_cast<GameObject*>(target);
    // A copied link whose target is gone is dropped without a report, unlike a written path that
    // finds nothing.
    if (!object || object->IsPendingDestroy()) return;
  } else {
    object = FindInScope(link.scope, link.path);
    if (!object) return Problem(link.scope, link.objectPath, link.field, "reference '" + link.path + "' not found");
    // The component is assigned inside the condition. It stays null when the link names none, and
    // `assign` then gets the object alone.
    if (!link.component.empty() && !(component = FindComponentNamed(*object, link.component)))
      return Problem(link.scope, link.objectPath, link.field,
                     "reference '" + link.path + "' has no component " + link.component);
  }
  // An empty answer means success; otherwise it is the reason the target was not accepted.
  const std::string why = link.assign(*object, component);
  if (!why.empty()) Problem(link.scope, link.objectPath, link.field, "reference '" + link.path + "': " + why);
}

void SceneBuild::Finish() {
  if (m_finished) return;
  // Set before the work starts, so the destructor's call cannot bind or close the batch a second
  // time.
  m_finished = true;
  std::vector<SceneLink> links;
  for (PendingComponent& p : m_pending) {
    // Binding adds to `links` and to the problems through these addresses, so both lists must
    // outlive the loop.
    const BindContext context{&m_registry, &links, &m_problems, m_expansion.ScopeFile(p.scope), p.objectPath, p.scope};
    FieldBinder binder(*p.fields, p.entry->typeName, context);
    p.entry->bind(*p.component, binder);
  }
  for (const SceneLink& link : links) Resolve(link);
  // Logged after resolving, since unresolved links add problems of their own.
  for (const std::string& problem : m_problems) Log::Error(problem);
  // Must stay last: objects wake here and expect bound fields and resolved links.
  m_world.EndConstruction();
}

}  // namespace engine
