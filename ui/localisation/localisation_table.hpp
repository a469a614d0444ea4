#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/localisation/language_entry.hpp"

namespace yolkrise {

/// The texts of one language by key. A table that cannot be read, or is not a JSON object
/// of texts, is logged with its file and holds nothing (values that are not text are
/// logged and left out).
class LocalisationTable {
 public:
  static LocalisationTable Load(const LanguageEntry& entry);
  /// The table of one language from the text of its file; `source` names it in log lines.
  static LocalisationTable FromJsonText(std::string languageCode, std::string_view text, std::string_view source);

  const std::string& LanguageCode() const { return m_code; }
  std::optional<std::string_view> Find(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& Texts() const { return m_texts; }
  /// Takes every text of the other table, replacing a text of the same key.
  void Merge(const LocalisationTable& other);

 private:
  std::string m_code;
  std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace yolkrise
