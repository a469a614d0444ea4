#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One attribute value of an analytics event, with the kind the services receive it as.
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

/// The attributes of an analytics event: text keys in the order they were first written;
/// writing an existing key replaces its value in place.
class AnalyticsAttributes {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  void Set(std::string_view key, AnalyticsValue value);
  /// Text is kept as text (a bare literal would otherwise become a bool). There is no
  /// overload for a plain `const char*`, so that a literal 0 cannot pass for a text.
  template <std::size_t N>
  void Set(std::string_view key, const char (&text)[N]) {
    Set(key, AnalyticsValue(std::string(text)));
  }
  void Set(std::string_view key, std::string_view text) { Set(key, AnalyticsValue(std::string(text))); }
  void Set(std::string_view key, const std::string& text) { Set(key, AnalyticsValue(text)); }

  /// Null when the key is absent.
  const AnalyticsValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Erase(std::string_view key);

  std::size_t Size() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;
};

}  // namespace engine
