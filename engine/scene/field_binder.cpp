/*
 * Words the reports about scene data and reads where a link points; the binder's templates add the
 * step that stores the resolved target.
 */
#include "engine/scene/field_binder.hpp"

namespace engine {

std::string SceneProblem(const std::string& file, const std::string& objectPath, const std::string& field,
                         const std::string& text) {
  std::string out = file + ": object '" + objectPath + "'";
  if (!field.empty()) out += ", field '" + field + "'";
  return out + ": " + text;
}

std::string SceneFieldProblem(const std::string& file, const std::string& objectPath, const std::string& error) {
  // Splits at the first ": ", so "Speed: not a number" gives the field "Speed" and the text "not a
  // number". An error without that mark is reported whole, with no field part.
  const std::size_t colon = error.find(": ");
  if (colon == std::string::npos) return SceneProblem(file, objectPath, "", error);
  return SceneProblem(file, objectPath, error.substr(0, colon), error.substr(colon + 2));
}

// On false the link may be half filled; the callers then report the problem and drop it.
bool FieldBinder::ReadTarget(const serialization::Json& j, const char* pathKey, SceneLink& link,
                             const BindContext& context) {
  if (!j.is_object()) return false;
  link.scope = context.scope;
  // An unsigned "$id" wins and the path key is not looked at; any other "$id" falls back to the
  // path.
  if (const auto id = j.find("$id"); id != j.end() && id->is_number_unsigned()) {
    link.cloneOf = id->get<InstanceId>();
  } else {
    const auto path = j.find(pathKey);
    if (path == j.end() || !path->is_string()) return false;
    link.path = path->get<std::string>();
  }
  // Set on values a scene wrote over a prefab's fields: their paths are the scene's.
  if (const auto scope = j.find("$scope"); scope != j.end() && scope->is_number_integer()) link.scope = scope->get<int>();
  if (const auto component = j.find("component"); component != j.end()) {
    if (!component->is_string()) return false;
    link.component = component->get<std::string>();
  }
  return true;
}

}  // namespace engine
