#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::networking {

/// One named parameter of a backend request. A missing value is sent as the empty text.
struct QueryItem {
  std::string Name;
  std::optional<std::string> Value;

  /// "name=value", unescaped; a missing value prints as nothing.
  std::string ToString() const { return Name + "=" + Value.value_or(""); }

  template <class V>
  friend void Fields(V& v, QueryItem& item) {
    v("Name", item.Name);
    v("Value", item.Value);
  }
};

/// The ordered items of a request. Its text form joins the items' text forms with "&".
struct QueryString {
  std::vector<QueryItem> QueryItems;

  std::string ToString() const {
    std::string text;
    for (std::size_t i = 0; i < QueryItems.size(); ++i) {
      if (i > 0) text += '&';
      text += QueryItems[i].ToString();
    }
    return text;
  }
};

}  // namespace vantrel::networking
