/*
 * Holds skins in a list, with a key index beside it that is built only when something is first
 * added. Loading refills the list from the data's entries, look-ups scan the list and additions
 * consult the index, so whatever changes the list must leave the index absent or matching it.
 */
#include "core/skins/skinnable_object_database.hpp"

#include <algorithm>

#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"

namespace vantrel::runtime {

// Members initialise in declaration order, so DebugDescription copies the key before SkinKey moves
// it away; declaring SkinKey first would leave an empty description.
SkinnableObjectInfo::SkinnableObjectInfo(std::string key, std::shared_ptr<SkinnableObject> skin, std::string description)
    : DebugDescription(description.empty() ? key : std::move(description)), SkinKey(std::move(key)), Skin(std::move(skin)) {}

std::shared_ptr<SkinnableObject> SkinnableObjectDatabase::Find(std::string_view key) const {
  const auto it = std::find_if(m_skins.begin(), m_skins.end(), [&](const auto& entry) { return entry.SkinKey == key; });
  return it == m_skins.end() ? nullptr : it->Skin;
}

void SkinnableObjectDatabase::Add(std::shared_ptr<SkinnableObject> skin) {
  if (!skin) return;
  if (!m_skinKeys) {
    m_skinKeys.emplace();
    for (const auto& entry : m_skins) m_skinKeys->insert(entry.SkinKey);
  }
  if (!m_skinKeys->insert(skin->SkinKey()).second) return;
  std::string key = skin->SkinKey();
  m_skins.emplace_back(std::move(key), std::move(skin));
}

void SkinnableObjectDatabase::Clear() {
  m_skins.clear();
  if (m_skinKeys) m_skinKeys->clear();
}

std::shared_ptr<SkinnableObjectDatabase> SkinnableObjectDatabase::DeepCopy() const {
  auto copy = std::make_shared<SkinnableObjectDatabase>();
  copy->m_databaseName = m_databaseName;
  copy->m_skinLabel = m_skinLabel;
  copy->m_entries = m_entries;
  // Both lists share the same skin objects. The copy gets no key index, so its first Add builds
  // one from this list.
  copy->m_skins = m_skins;
  return copy;
}

void SkinnableObjectDatabase::LoadSkins() {
  m_skins.clear();
  // Dropped, not just emptied: an empty index would let Add accept a key that is loaded below.
  m_skinKeys.reset();
  for (const Entry& entry : m_entries) {
    if (!engine::Resources::Exists(entry.Path)) {
      engine::Log::Warning("Skin database " + m_databaseName + ": no skin at " + entry.Path);
      continue;
    }
    // Every skin is read as the product's skin: a house skin simply leaves its egg fields empty.
    std::shared_ptr<SkinnableObject> skin = engine::Resources::Load<yolkrise::YolkriseSkinnableObject>(entry.Path);
    if (skin) m_skins.emplace_back(entry.SkinKey, std::move(skin), entry.DebugDescription);
  }
}

}  // namespace vantrel::runtime
