/*
 * Serves player skins from a private copy of the shipped database, which is loaded on first use
 * and shared by the lookups and edits that follow.
 */
#include "tests/support/shipped_player_skins.hpp"

#include "engine/scene/resources.hpp"

namespace yolkrise::testing {

vantrel::runtime::SkinnableObjectDatabase& ShippedPlayerSkins::Database() const {
  if (!m_database) {
    const auto shipped = engine::Resources::Load<vantrel::runtime::SkinnableObjectDatabase>("Skins/PlayerSkinDatabase");
    // Add and Clear change the copy, never the cached resource. Without the resource the database
    // starts empty.
    m_database = shipped ? shipped->DeepCopy() : std::make_shared<vantrel::runtime::SkinnableObjectDatabase>();
    if (shipped) m_database->LoadSkins();
  }
  return *m_database;
}

std::shared_ptr<vantrel::runtime::SkinnableObject> ShippedPlayerSkins::FindSkin(std::string_view key) const {
  return Database().Find(key);
}

void ShippedPlayerSkins::Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) { Database().Add(std::move(skin)); }

// The emptied database stays in place, so the shipped skins are not loaded again.
void ShippedPlayerSkins::Clear() { Database().Clear(); }

}  // namespace yolkrise::testing
