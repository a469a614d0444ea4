#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/vec.hpp"
#include "engine/serialization/json_fwd.hpp"
#include "engine/serialization/record.hpp"

namespace engine::serialization {

/// Reads a value at a JSON path; returns false (and leaves the value as it was) when the
/// JSON has the wrong type, appending "path: expected X" to `errors`.
template <class T>
bool ReadJsonValue(const Json& j, T& value, const std::string& path, std::vector<std::string>& errors) {
  return JsonValue<T>::Read(j, value, path, errors);
}
template <class T>
Json WriteJsonValue(const T& value) {
  return JsonValue<T>::Write(value);
}

inline bool ReportType(const std::string& path, const char* expected, std::vector<std::string>& errors) {
  errors.push_back(path + ": expected " + expected);
  return false;
}

/// Overwrites the named fields of a record from a JSON object.
class JsonReader {
 public:
  JsonReader(const Json& object, std::string path, std::vector<std::string>& errors)
      : m_object(object), m_field(std::move(path)), m_errors(errors) {
    m_field += '.';
    m_prefix = m_field.size();
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    auto it = m_object.find(name);
    if (it == m_object.end()) return;
    // One buffer holds "Path." and each field's name in turn: a record reads dozens of
    // fields, and building each path anew was a string or two made per field. A nested
    // record's reader and every problem text copy the path they keep.
    m_field.resize(m_prefix);
    m_field.append(name);
    ReadJsonValue(*it, value, m_field, m_errors);
  }

 private:
  const Json& m_object;
  std::string m_field;  // "Path." then the field being read
  std::size_t m_prefix = 0;
  std::vector<std::string>& m_errors;
};

class JsonWriter {
 public:
  explicit JsonWriter(Json& object) : m_object(object) {}
  template <class T>
  void operator()(std::string_view name, T& value) {
    m_object[std::string(name)] = WriteJsonValue(value);
  }

 private:
  Json& m_object;
};

template <Record T>
std::vector<std::string> OverwriteFromJson(const Json& j, T& record, const std::string& path) {
  std::vector<std::string> errors;
  ReadJsonValue(j, record, path, errors);
  return errors;
}

template <Record T>
std::vector<std::string> OverwriteFromJsonText(std::string_view text, T& record) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return {"$: not valid JSON"};
  return OverwriteFromJson(j, record);
}

template <Record T>
Json ToJson(const T& record) {
  return WriteJsonValue(record);
}

// ------------------------------------------------------------------ conversions

/// The primary conversion covers booleans, numbers, strings, enumerations, vectors,
/// string-keyed maps, records and the engine's vector and colour types; specialise
/// `JsonValue` for further types.

template <>
struct JsonValue<bool> {
  static bool Read(const Json& j, bool& v, const std::string& path, std::vector<std::string>& errors) {
    if (!j.is_boolean()) return ReportType(path, "a boolean", errors);
    v = j.get<bool>();
    return true;
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& v, const std::string& path, std::vector<std::string>& errors) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return ReportType(path, "a smaller number", errors);
        v = static_cast<T>(u);
        return true;
      }
      const auto s = j.get<std::int64_t>();
      if constexpr (std::is_signed_v<T>) {
        if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
          return ReportType(path, "a number in range", errors);
      } else {
        if (s < 0) return ReportType(path, "a non-negative number", errors);
      }
      v = static_cast<T>(s);
      return true;
    }
    if (j.is_number_float()) {
      // Whole numbers written with a fraction part ("3.0") read as integers.
      const double d = j.get<double>();
      if (std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
          d <= static_cast<double>(std::numeric_limits<T>::max())) {
        v = static_cast<T>(d);
        return true;
      }
    }
    return ReportType(path, "an integer", errors);
  }
  static Json Write(T v) { return v; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& j, T& v, const std::string& path, std::vector<std::string>& errors) {
    if (!j.is_number()) return ReportType(path, "a number", errors);
    v = j.get<T>();
    return true;
  }
  static Json Write(T v) {
    if (!std::isfinite(v)) return Json(0.0);
    if constexpr (std::is_same_v<T, float>) {
      // JSON numbers are doubles: widen through the float's shortest text, so that 0.1f is
      // written as 0.1 rather than 0.10000000149011612 and still reads back as 0.1f.
      char text[32];
      const auto end = std::to_chars(text, text + sizeof text, v).ptr;
      double widened = 0.0;
      std::from_chars(text, end, widened);
      return Json(widened);
    }
    return Json(static_cast<double>(v));
  }
};

template <>
struct JsonValue<std::string> {
  static bool Read(const Json& j, std::string& v, const std::string& path, std::vector<std::string>& errors) {
    // A text member that was null when written reads as empty text.
    if (j.is_null()) {
      v.clear();
      return true;
    }
    if (!j.is_string()) return ReportType(path, "a string", errors);
    v = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v) { return v; }
};

/// Enumerations are written as their integer value.
template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static bool Read(const Json& j, T& v, const std::string& path, std::vector<std::string>& errors) {
    U raw = static_cast<U>(v);
    if (!JsonValue<U>::Read(j, raw, path, errors)) return false;
    v = static_cast<T>(raw);
    return true;
  }
  static Json Write(T v) { return static_cast<U>(v); }
};

/// A list is replaced whole; elements that fail to read are left out and reported. A null
/// list reads as empty.
template <class T>
struct JsonValue<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& v, const std::string& path, std::vector<std::string>& errors) {
    if (j.is_null()) {
      v.clear();
      return true;
    }
    if (!j.is_array()) return ReportType(path, "an array", errors);
    std::vector<T> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      T element{};
      if (ReadJsonValue(j[i], element, path + "[" + std::to_string(i) + "]", errors)) out.push_back(std::move(element));
    }
    v = std::move(out);
    return true;
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    out.get_ref<Json::array_t&>().reserve(v.size());
    for (const auto& e : v) out.push_back(WriteJsonValue(e));
    return out;
  }
};

/// A value that may be absent: null reads as absent and absent writes as null.
template <class T>
struct JsonValue<std::optional<T>> {
  static bool Read(const Json& j, std::optional<T>& v, const std::string& path, std::vector<std::string>& errors) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    T value = v.value_or(T{});
    if (!ReadJsonValue(j, value, path, errors)) return false;
    v = std::move(value);
    return true;
  }
  static Json Write(const std::optional<T>& v) { return v ? WriteJsonValue(*v) : Json(nullptr); }
};

template <class T>
struct JsonValue<std::map<std::string, T>> {
  static bool Read(const Json& j, std::map<std::string, T>& v, const std::string& path,
                   std::vector<std::string>& errors) {
    if (!j.is_object()) return ReportType(path, "an object", errors);
    std::map<std::string, T> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      T element{};
      if (ReadJsonValue(it.value(), element, path + "." + it.key(), errors)) out.emplace(it.key(), std::move(element));
    }
    v = std::move(out);
    return true;
  }
  static Json Write(const std::map<std::string, T>& v) {
    Json out = Json::object();
    for (const auto& [k, e] : v) out[k] = WriteJsonValue(e);
    return out;
  }
};

/// A record overwritten field by field from an object; false (and logged) for anything else.
template <class T>
bool ReadRecord(const Json& j, T& v, const std::string& path, std::vector<std::string>& errors) {
  if (!j.is_object()) return ReportType(path, "an object", errors);
  JsonReader reader(j, path, errors);
  Fields(reader, v);
  return true;
}

/// Counts a record's fields.
struct FieldCounter {
  std::size_t count = 0;
  template <class T>
  void operator()(std::string_view, T&) {
    ++count;
  }
};

template <class T>
Json WriteRecord(const T& v) {
  Json out = Json::object();
  // The object's entries are made room for at once: each entry keeps its name as a constant, so
  // a growing object copied every entry written so far, whole subtrees included, each time.
  FieldCounter counter;
  Fields(counter, const_cast<T&>(v));
  out.get_ref<Json::object_t&>().reserve(counter.count);
  JsonWriter writer(out);
  Fields(writer, const_cast<T&>(v));
  return out;
}

/// Nested records are overwritten field by field, like the outer one.
template <class T>
struct JsonValue<T, std::enable_if_t<Record<T>>> {
  static bool Read(const Json& j, T& v, const std::string& path, std::vector<std::string>& errors) {
    return ReadRecord(j, v, path, errors);
  }
  static Json Write(const T& v) { return WriteRecord(v); }
};

template <>
struct JsonValue<Vec2> {
  static bool Read(const Json& j, Vec2& v, const std::string& path, std::vector<std::string>& errors) {
    if (!j.is_object()) return ReportType(path, "an object with x and y", errors);
    JsonReader r(j, path, errors);
    r("x", v.x);
    r("y", v.y);
    return true;
  }
  static Json Write(Vec2 v) { return Json{{"x", v.x}, {"y", v.y}}; }
};

template <>
struct JsonValue<Vec3> {
  static bool Read(const Json& j, Vec3& v, const std::string& path, std::vector<std::string>& errors) {
    if (!j.is_object()) return ReportType(path, "an object with x, y and z", errors);
    JsonReader r(j, path, errors);
    r("x", v.x);
    r("y", v.y);
    r("z", v.z);
    return true;
  }
  static Json Write(Vec3 v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
};

template <>
struct JsonValue<Color> {
  static bool Read(const Json& j, Color& v, const std::string& path, std::vector<std::string>& errors) {
    if (!j.is_object()) return ReportType(path, "an object with r, g, b and a", errors);
    JsonReader r(j, path, errors);
    r("r", v.r);
    r("g", v.g);
    r("b", v.b);
    r("a", v.a);
    return true;
  }
  static Json Write(Color v) { return Json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
};

}  // namespace engine::serialization
