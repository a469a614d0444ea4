/*
 * Turns features and feature lists into JSON and back, using the installed type table to get from
 * a name to a class and from an object to its name. Reading a list reads its entries through the
 * feature reader, which picks the table entry by "type" and lets that entry build the object.
 * Problems are added to the caller's error list rather than thrown here.
 */
#include "core/features/feature_types.hpp"

#include <algorithm>

#include "engine/serialization/json_fields.hpp"

namespace vantrel::features {

// The first match wins if a name occurs twice. The result points into the table and is valid only
// as long as the table is.
const FeatureTypes::Type* FeatureTypes::Find(std::string_view name) const {
  const auto it = std::find_if(m_types.begin(), m_types.end(), [&](const Type& t) { return t.name == name; });
  return it == m_types.end() ? nullptr : &*it;
}

const FeatureTypes::Type* FeatureTypes::Find(const Feature& feature) const {
  // `typeid` on a reference gives the object's dynamic type. The match is exact, so a class
  // derived from a listed one is not found.
  const std::type_index type(typeid(feature));
  const auto it = std::find_if(m_types.begin(), m_types.end(), [&](const Type& t) { return t.type == type; });
  return it == m_types.end() ? nullptr : &*it;
}

}  // namespace vantrel::features

namespace engine::serialization {

using vantrel::features::Feature;
using vantrel::features::FeatureList;
using vantrel::features::FeatureTypes;

bool JsonValue<std::shared_ptr<Feature>>::Read(const Json& j, std::shared_ptr<Feature>& v, const std::string& path,
                                               std::vector<std::string>& errors) {
  // Cleared first, so every failure below leaves an empty entry instead of the previous feature.
  v.reset();
  if (j.is_null()) return true;
  const auto type = j.is_object() ? j.find("type") : j.end();
  if (type == j.end() || !type->is_string())
    return ReportType(path, "a feature {\"type\": \"Name\", \"fields\": {...}} or null", errors);
  const std::string name = type->get<std::string>();
  const FeatureTypes* types = FeatureTypes::Installed();
  const FeatureTypes::Type* entry = types ? types->Find(name) : nullptr;
  if (!entry) {
    errors.push_back(path + ": no feature type '" + name + "'");
    return false;
  }
  const auto fields = j.find("fields");
  // Without "fields" an empty object is read and the class keeps its defaults. Errors in single
  // fields are added to `errors`, but the feature is kept and the result is still true.
  v = entry->read(fields == j.end() ? Json::object() : *fields, path + ".fields", errors);
  return true;
}

Json JsonValue<std::shared_ptr<Feature>>::Write(const std::shared_ptr<Feature>& v) {
  const FeatureTypes* types = FeatureTypes::Installed();
  const FeatureTypes::Type* entry = v && types ? types->Find(*v) : nullptr;
  // A feature whose class is not in the table is written as null, just like an empty entry.
  if (!entry) return Json(nullptr);
  return Json{{"type", entry->name}, {"fields", entry->write(*v)}};
}

bool JsonValue<std::shared_ptr<FeatureList>>::Read(const Json& j, std::shared_ptr<FeatureList>& v,
                                                   const std::string& path, std::vector<std::string>& errors) {
  if (j.is_null()) {
    v.reset();
    return true;
  }
  if (!j.is_object()) return ReportType(path, "a feature list {\"Features\": [...]}", errors);
  auto list = std::make_shared<FeatureList>();
  // The caller's list may already hold errors, so only growth counts: 2 before and 3 after means
  // failure, 2 and 2 success. The list read is handed over in both cases.
  const std::size_t before = errors.size();
  for (std::string& error : OverwriteFromJson(j, *list, path)) errors.push_back(std::move(error));
  v = std::move(list);
  return errors.size() == before;
}

Json JsonValue<std::shared_ptr<FeatureList>>::Write(const std::shared_ptr<FeatureList>& v) {
  return v ? ToJson(*v) : Json(nullptr);
}

}  // namespace engine::serialization
