#include "economy/store/skin_content_kinds.hpp"

#include <memory>
#include <string>
#include <vector>

#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/assets/asset_readers.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

namespace {

// The record of T from the bytes, or none with every problem in `error`.
template <class T>
std::shared_ptr<T> ReadRecord(const std::string& bytes, std::string& error) {
  auto record = std::make_shared<T>();
  const std::vector<std::string> problems = engine::serialization::OverwriteFromJsonText(bytes, *record);
  if (problems.empty()) return record;
  error = problems.front();
  return nullptr;
}

template <class Skin>
engine::Asset ReadSkin(std::string name, std::string bytes, std::string& error) {
  std::shared_ptr<vantrel::runtime::SkinnableObject> skin = ReadRecord<Skin>(bytes, error);
  return skin ? engine::Asset(std::move(name), std::move(skin)) : engine::Asset();
}

engine::Asset ReadRule(std::string name, std::string bytes, std::string& error) {
  std::shared_ptr<SkinUnlockRule> rule = ReadRecord<SkinUnlockRule>(bytes, error);
  if (!rule) return {};
  // Progress is the player's, kept in the save data; content never sets it.
  rule->SetProgressValue(0);
  return engine::Asset(std::move(name), std::move(rule));
}

}  // namespace

void RegisterSkinContentKinds() {
  engine::AssetReaders::Register("PlayerSkin", &ReadSkin<YolkriseSkinnableObject>);
  engine::AssetReaders::Register("SkinnableObject", &ReadSkin<vantrel::runtime::SkinnableObject>);
  engine::AssetReaders::Register("SkinUnlockRule", &ReadRule);
}

}  // namespace yolkrise
