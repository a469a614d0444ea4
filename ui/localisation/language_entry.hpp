#pragma once

#include <string>

namespace yolkrise {

/// One language the game can show: its name, the table of its texts (a JSON object of key
/// to text, below the streaming-assets folder), its code ("en", "pt-br") and the remote
/// file name the tables were once fetched under (kept, not used).
struct LanguageEntry {
  std::string DisplayName;
  std::string TextResource;
  std::string LanguageCode;
  std::string RemoteFileName;

  template <class V>
  friend void Fields(V& v, LanguageEntry& e) {
    v("DisplayName", e.DisplayName);
    v("TextResource", e.TextResource);
    v("LanguageCode", e.LanguageCode);
    v("RemoteFileName", e.RemoteFileName);
  }
};

}  // namespace yolkrise
