#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/json_fields.hpp"

namespace engine::serialization {

/// Brings the JSON values of a record's whole-number fields to numbers of their type before the
/// record is read from it, so that stored counts too large for their field, written with a
/// fraction or as text ("1164") are kept, clamped or cut to whole numbers, rather than dropped
/// as values of the wrong type. Other values are left for the reader to judge. Each value
/// changed is named in `changed` by its path.
template <Record T>
void ClampJsonIntegers(Json& j, std::vector<std::string>& changed, const std::string& path = "$");

namespace json_integer_clamp {

// The value as a whole number of T, when it is one written out of T's range, with a fraction,
// or as the text of a number.
template <class T>
bool Clamp(Json& j) {
  using Limits = std::numeric_limits<T>;
  const auto clamped = [](long double d) -> T {
    if (d <= static_cast<long double>(Limits::min())) return Limits::min();
    if (d >= static_cast<long double>(Limits::max())) return Limits::max();
    return static_cast<T>(d);
  };
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(Limits::max())) return false;
    j = Limits::max();
    return true;
  }
  if (j.is_number_integer()) {
    const std::int64_t s = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (s >= static_cast<std::int64_t>(Limits::min()) && s <= static_cast<std::int64_t>(Limits::max())) return false;
    } else {
      if (s >= 0) return false;
    }
    j = clamped(static_cast<long double>(s));
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    j = clamped(std::trunc(static_cast<long double>(d)));
    return true;
  }
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    double d = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (text.empty() || end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range) ||
        !std::isfinite(d))
      return false;
    j = clamped(std::trunc(static_cast<long double>(d)));
    return true;
  }
  return false;
}

template <class T>
void Visit(Json& j, T& value, std::vector<std::string>& changed, const std::string& path);

class Visitor {
 public:
  Visitor(Json& object, const std::string& path, std::vector<std::string>& changed)
      : m_object(object), m_path(path), m_changed(changed) {}
  template <class T>
  void operator()(std::string_view name, T& value) {
    auto it = m_object.find(name);
    if (it != m_object.end()) Visit(*it, value, m_changed, m_path + "." + std::string(name));
  }

 private:
  Json& m_object;
  const std::string& m_path;
  std::vector<std::string>& m_changed;
};

template <class>
inline constexpr bool kIsVector = false;
template <class E, class A>
inline constexpr bool kIsVector<std::vector<E, A>> = true;

template <class T>
void Visit(Json& j, T& value, std::vector<std::string>& changed, const std::string& path) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (Clamp<T>(j)) changed.push_back(path);
  } else if constexpr (kIsVector<T>) {
    if (!j.is_array()) return;
    typename T::value_type element{};
    for (std::size_t i = 0; i < j.size(); ++i) Visit(j[i], element, changed, path + "[" + std::to_string(i) + "]");
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return;
    Visitor visitor(j, path, changed);
    Fields(visitor, value);
  }
}

}  // namespace json_integer_clamp

template <Record T>
void ClampJsonIntegers(Json& j, std::vector<std::string>& changed, const std::string& path) {
  T probe{};
  json_integer_clamp::Visit(j, probe, changed, path);
}

}  // namespace engine::serialization
