#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/scene/callback.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

class ComponentRegistry;

/// The method-table entry `method` of the component type `typeName`, or none.
const std::any* FindWiredMethod(const ComponentRegistry& registry, std::string_view typeName, std::string_view method);

template <class T>
struct IsRefField : std::false_type {};
template <class T>
struct IsRefField<Ref<T>> : std::true_type {};
template <class T>
struct IsCallbackField : std::false_type {};
template <class... A>
struct IsCallbackField<Callback<A...>> : std::true_type {};
/// Values that must be visited one by one in scene data: links to objects, wired calls and
/// the records that may hold them; lists of those too. Everything else reads as a plain value.
template <class T>
constexpr bool kIsSceneValue = IsRefField<T>::value || IsCallbackField<T>::value || serialization::Record<T>;
template <class T>
struct IsSceneList : std::false_type {};
template <class T, class A>
struct IsSceneList<std::vector<T, A>> : std::bool_constant<kIsSceneValue<T>> {};

/// "file: object 'Path', field 'Field': text" (no field part when `field` is empty), the
/// form of every report about scene data.
std::string SceneProblem(const std::string& file, const std::string& objectPath, const std::string& field,
                         const std::string& text);

/// The report for a field-table error "Field.Path: text" of an object's data.
std::string SceneFieldProblem(const std::string& file, const std::string& objectPath, const std::string& error);

/// A link written in scene data, resolved once the whole tree exists.
struct SceneLink {
  std::string objectPath;  // where it was written, for reports
  std::string field;
  int scope = 0;           // the scene or prefab its path is relative to
  std::string path;        // "Path/To/Object"; a leading "/" looks among the kept objects
  InstanceId cloneOf = 0;  // instead of a path: the object cloned (an id of the original)
  std::string component;   // the component type named, or empty
  /// Stores the resolved object (and the named component, when one was named); answers a
  /// problem text, or empty when the target fits.
  std::function<std::string(GameObject& object, Component* component)> assign;
};

/// What the binding of one component's fields reports into.
struct BindContext {
  const ComponentRegistry* registry = nullptr;
  std::vector<SceneLink>* links = nullptr;
  std::vector<std::string>* problems = nullptr;
  // The build's own strings, which outlive the binding: a context is made for every
  // component bound, and copying them was two strings made per component.
  const std::string& file;
  const std::string& objectPath;
  int scope = 0;

  void Problem(const std::string& field, const std::string& text) const {
    problems->push_back(SceneProblem(file, objectPath, field, text));
  }
};

/// Visitor that sets a component's fields from scene data: plain values through their JSON
/// conversions, links and wired calls as `SceneLink`s for later resolution. Fields the data
/// does not name keep their values.
class FieldBinder {
 public:
  FieldBinder(const serialization::Json& object, std::string fieldPath, const BindContext& context)
      : m_object(object), m_field(std::move(fieldPath)), m_context(context) {
    m_field += '.';
    m_prefix = m_field.size();
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    auto it = m_object.find(name);
    if (it == m_object.end()) return;
    // One buffer holds "Path." and each field's name in turn: a component binds dozens of
    // fields, and building each path anew was a string or two made per field. What keeps a
    // path (a link, a report) copies it.
    m_field.resize(m_prefix);
    m_field.append(name);
    Bind(*it, value, m_field, m_context);
  }

  template <class T>
  static void Bind(const serialization::Json& j, T& value, const std::string& field, const BindContext& context) {
    if constexpr (IsRefField<T>::value) {
      BindRef(j, value, field, context);
    } else if constexpr (IsCallbackField<T>::value) {
      BindCallback(j, value, field, context);
    } else if constexpr (IsSceneList<T>::value) {
      if (!j.is_array()) return context.Problem(field, "expected an array");
      // Filled in place: pending links point at the elements, so the list must not move.
      value.clear();
      value.resize(j.size());
      for (std::size_t i = 0; i < j.size(); ++i) Bind(j[i], value[i], field + "[" + std::to_string(i) + "]", context);
    } else if constexpr (serialization::Record<T>) {
      if (!j.is_object()) return context.Problem(field, "expected an object");
      FieldBinder nested(j, field, context);
      Fields(nested, value);
    } else {
      std::vector<std::string> errors;
      serialization::ReadJsonValue(j, value, field, errors);
      for (const std::string& error : errors)
        context.problems->push_back(SceneFieldProblem(context.file, context.objectPath, error));
    }
  }

 private:
  // Fills the parts of a link that say where it points; false when the data is not a link.
  static bool ReadTarget(const serialization::Json& j, const char* pathKey, SceneLink& link, const BindContext& context);

  template <class U>
  static void BindRef(const serialization::Json& j, Ref<U>& value, const std::string& field, const BindContext& context) {
    value.Reset();
    if (j.is_null()) return;
    SceneLink link{context.objectPath, field};
    if (!ReadTarget(j, "ref", link, context))
      return context.Problem(field, "expected a link {\"ref\": \"Path\"} or null");
    link.assign = [&value](GameObject& object, Component* component) -> std::string {
      U* found = nullptr;
      if constexpr (std::is_same_v<U, GameObject>) {
        found = &object;
      } else if (component) {
        found = dynamic_cast<U*>(component);
      } else {
        found = object.GetComponent<U>();
      }
      if (!found) return "it has no component of the field's type";
      value = Ref<U>(found);
      return {};
    };
    context.links->push_back(std::move(link));
  }

  template <class... A>
  static void BindCallback(const serialization::Json& j, Callback<A...>& value, const std::string& field,
                           const BindContext& context) {
    value = Callback<A...>();
    if (j.is_null()) return;
    SceneLink link{context.objectPath, field};
    const auto method = j.is_object() ? j.find("method") : j.end();
    if (!ReadTarget(j, "target", link, context) || link.component.empty() || method == j.end() || !method->is_string())
      return context.Problem(field, "expected a call {\"target\": \"Path\", \"component\": \"Type\", \"method\": \"Name\"}");
    link.assign = [&value, registry = context.registry, name = method->get<std::string>()](
                      GameObject&, Component* component) -> std::string {
      if (!component) return "a call needs a component";
      const std::any* entry = FindWiredMethod(*registry, component->TypeName(), name);
      if (!entry) return "its component has no wired method '" + name + "'";
      using Exact = typename Callback<A...>::Invoker;
      using Plain = std::function<void(Component&)>;
      if (const auto* exact = std::any_cast<Exact>(entry)) {
        value = Callback<A...>(*component, name, *exact);
      } else if (const auto* plain = std::any_cast<Plain>(entry)) {
        // A method without parameters may answer any event; the arguments are dropped.
        value = Callback<A...>(*component, name, [call = *plain](Component& c, A...) { call(c); });
      } else {
        return "method '" + name + "' takes other arguments than the field passes";
      }
      return {};
    };
    context.links->push_back(std::move(link));
  }

  const serialization::Json& m_object;
  std::string m_field;  // "Path." then the field being bound
  std::size_t m_prefix = 0;
  const BindContext& m_context;
};

/// Visitor that writes a component's fields in the scene format, links as the ids of their
/// targets; binding that text again with the ids mapped to a clone's objects copies the
/// component (`Instantiate` of an existing object).
class FieldWriter {
 public:
  explicit FieldWriter(serialization::Json& object) : m_object(object) {}

  template <class T>
  void operator()(std::string_view name, T& value) {
    m_object[std::string(name)] = Write(value);
  }

  template <class T>
  static serialization::Json Write(const T& value) {
    using serialization::Json;
    if constexpr (IsRefField<T>::value) {
      return value.Id() ? Json{{"$id", value.Id()}} : Json(nullptr);
    } else if constexpr (IsCallbackField<T>::value) {
      const Component* target = value.Target();
      if (!target) return Json(nullptr);
      return Json{{"$id", target->GetInstanceId()}, {"component", target->TypeName()}, {"method", value.Method()}};
    } else if constexpr (IsSceneList<T>::value) {
      Json out = Json::array();
      for (const auto& element : value) out.push_back(Write(element));
      return out;
    } else if constexpr (serialization::Record<T>) {
      Json out = Json::object();
      FieldWriter nested(out);
      Fields(nested, const_cast<T&>(value));
      return out;
    } else {
      return serialization::WriteJsonValue(value);
    }
  }

 private:
  serialization::Json& m_object;
};

}  // namespace engine
