/*
 * Looks a player skin up by key among the engine's resources and gives null for a malformed key or
 * an absent record.
 */
#include "gameplay/skins/resource_player_skin_database.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/resources.hpp"

namespace yolkrise {

namespace {

// Skin keys are names such as "player.chicken": letters, digits, '.', '_' and '-'.
bool IsSkinKey(std::string_view key) {
  // No slash passes, so a key cannot reach another folder: "player.chicken" is accepted, "../x"
  // fails on its first character.
  return !key.empty() && key.front() != '.' && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
         });
}

}  // namespace

std::shared_ptr<const YolkriseSkinnableObject> ResourcePlayerSkinDatabase::Find(std::string_view key) const {
  if (!IsSkinKey(key) || !engine::Resources::Exists("Skins/" + std::string(key))) return nullptr;
  return engine::Resources::Load<YolkriseSkinnableObject>("Skins/" + std::string(key));
}

}  // namespace yolkrise
