#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::models {

/// Saved models as texts: the key "manifest" holds the manifest's XML, every other key is a
/// model identifier holding that model's XML. Entries keep their insertion order, and the
/// whole can be joined into one text with a separator and split again.
class ModelBlobs {
 public:
  using Entry = std::pair<std::string, std::string>;
  static constexpr char kDefaultSeparator = '~';
  static constexpr std::string_view kManifestKey = "manifest";

  /// Adds an entry, or replaces the value of the entry that has this key.
  void Set(std::string key, std::string value);
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  std::size_t Count() const { return m_entries.size(); }
  const std::vector<Entry>& Entries() const { return m_entries; }
  bool operator==(const ModelBlobs&) const = default;

  /// Key, separator, value, separator, key ... in entry order. Gives none for an empty
  /// separator, for no entries, and for an entry that contains the separator: such a text
  /// could not be split back into the same entries.
  std::optional<std::string> ToString() const { return ToString(std::string_view(&kDefaultSeparator, 1)); }
  std::optional<std::string> ToString(char separator) const { return ToString(std::string_view(&separator, 1)); }
  std::optional<std::string> ToString(std::string_view separator) const;

  static std::optional<ModelBlobs> FromString(std::string_view text) { return FromString(text, kDefaultSeparator); }
  /// Splits at every separator character and pairs the pieces.
  static std::optional<ModelBlobs> FromString(std::string_view text, char separator);
  /// Splits with the separator as a regular-expression pattern and pairs the pieces.
  static std::optional<ModelBlobs> FromString(std::string_view text, std::string_view pattern);
  /// Pairs pieces: a piece becomes the value of a pending non-empty key, otherwise the
  /// next pending key. A trailing key without a value is dropped.
  static ModelBlobs FromPairs(const std::vector<std::string>& pieces);

 private:
  std::vector<Entry> m_entries;
};

}  // namespace vantrel::models
