/*
 * Builds the skin catalogue at start-up, publishes it through PlayerSkinDatabaseService, and
 * answers lookups and additions from it. The database is in place before registering, so callers
 * coming through the service find one.
 */
#include "economy/skins/player_skin_database_manager_component.hpp"

#include "core/skins/plain_key.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

engine::Routine PlayerSkinDatabaseManagerComponent::InitialiseComponent() {
  if (const auto shipped = m_databaseDefault.Load()) {
    m_database = shipped->DeepCopy();
    m_database->LoadSkins();
  } else {
    engine::Log::Warning("No player skin database: no skin can be shown");
    // An empty database instead of null keeps Add working, so downloaded skins can still be found.
    m_database = std::make_shared<vantrel::runtime::SkinnableObjectDatabase>();
  }
  PlayerSkinDatabaseService::Register(this);
  co_return;
}

std::shared_ptr<vantrel::runtime::SkinnableObject> PlayerSkinDatabaseManagerComponent::FindSkin(std::string_view key) const {
  return m_database ? m_database->Find(key) : nullptr;
}

void PlayerSkinDatabaseManagerComponent::Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) {
  if (!m_database || !skin) return;
  if (!IsPlainKey(skin->SkinKey())) {
    engine::Log::Warning("Refused a skin with the key '" + skin->SkinKey() + "': not a plain key");
    return;
  }
  m_database->Add(std::move(skin));
}

void PlayerSkinDatabaseManagerComponent::Clear() {
  if (m_database) m_database->Clear();
}

void PlayerSkinDatabaseManagerComponent::OnDestroy() {
  // Unregisters only itself: if another instance has registered since, that one must stay.
  if (PlayerSkinDatabaseService::IsRegistered(this)) PlayerSkinDatabaseService::Register(nullptr);
}

}  // namespace yolkrise
