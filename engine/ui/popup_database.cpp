/*
 * Maps popup names to template links through two lists that run in parallel: the same index holds
 * a name and its link. `Add` and `Clear` change both together, and `Create` relies on that to find
 * the link from the name's position.
 */
#include "engine/ui/popup_database.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/ui/popup.hpp"

namespace engine::ui {

std::vector<std::string>& PopupDatabase::Names() {
  static std::vector<std::string> names;
  return names;
}

std::vector<std::shared_ptr<const PopupLink>>& PopupDatabase::Links() {
  static std::vector<std::shared_ptr<const PopupLink>> links;
  return links;
}

bool PopupDatabase::Contains(std::string_view name) {
  return std::find(Names().begin(), Names().end(), name) != Names().end();
}

void PopupDatabase::Add(std::string name, std::shared_ptr<const PopupLink> link) {
  // The first link for a name wins. Refusing null links lets `Create` use an entry without testing
  // it.
  if (!link || Contains(name)) return;
  Names().push_back(std::move(name));
  Links().push_back(std::move(link));
}

void PopupDatabase::Clear() {
  Names().clear();
  Links().clear();
}

Popup* PopupDatabase::Create(std::string_view name) {
  const auto it = std::find(Names().begin(), Names().end(), name);
  // An unknown name returns none silently; the warnings below concern templates of known names.
  if (it == Names().end()) return nullptr;
  const PopupLink& link = *Links()[static_cast<std::size_t>(it - Names().begin())];
  GameObject* made = InstantiatePrefab(link.Template);
  if (!made) {
    Log::Warning("The popup \"" + std::string(name) + "\" has no template at \"" + link.Template + "\"");
    return nullptr;
  }
  auto* popup = made->GetComponent<Popup>();
  if (!popup) {
    Log::Warning("The template of the popup \"" + std::string(name) + "\" has no Popup");
    // The instance is already made, so it is destroyed rather than left behind.
    if (World* world = World::TryCurrent()) world->Destroy(made);
    return nullptr;
  }
  // Stays inactive until the popup's `BeginShow` activates it.
  made->SetActive(false);
  return popup;
}

namespace {

// The popups a test registered go with the test.
const StaticReset kReset{&PopupDatabase::Clear};

}  // namespace

}  // namespace engine::ui
