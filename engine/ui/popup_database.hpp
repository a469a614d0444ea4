#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Popup;

/// A link asset of the popup package: it names one popup and the resource path of its
/// template (a prefab whose root carries a `Popup`).
struct PopupLink {
  std::string PopupName;
  std::string Template;

  template <class V>
  friend void Fields(V& v, PopupLink& l) {
    v("PopupName", l.PopupName);
    v("Template", l.Template);
  }
};

/// The popup package's database: the names it knows and their links. `Create` makes a new,
/// hidden instance of a known popup at the top of the active scene, so it goes with that scene.
class PopupDatabase {
 public:
  static bool Contains(std::string_view name);
  static void Add(std::string name, std::shared_ptr<const PopupLink> link);
  /// Empties both lists.
  static void Clear();
  static std::size_t Count() { return Names().size(); }
  /// A new hidden instance of the named popup; none (with a log line) when the name is
  /// unknown or its template is missing or has no `Popup`.
  static Popup* Create(std::string_view name);

 private:
  static std::vector<std::string>& Names();
  static std::vector<std::shared_ptr<const PopupLink>>& Links();
};

}  // namespace engine::ui
