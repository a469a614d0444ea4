#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/scene/asset_ref.hpp"

namespace vantrel::runtime {

/// One entry of a skin database; an empty description reads as the key.
struct SkinnableObjectInfo {
  SkinnableObjectInfo() = default;
  SkinnableObjectInfo(std::string key, std::shared_ptr<SkinnableObject> skin, std::string description = {});

  std::string DebugDescription;
  std::string SkinKey;
  std::shared_ptr<SkinnableObject> Skin;
};

/// An ordered list of skins looked up by key. The entries of the data name each skin's
/// resource (`_Skins`: `SkinKey`, `DebugDescription`, `Skin` {"asset": ...}); the skins are
/// held, never cloned. The key index only guards `Add`, so a key listed twice is found as
/// its first entry and cannot be added again.
class SkinnableObjectDatabase : public VantrelConfigAsset {
 public:
  const std::string& DatabaseName() const { return m_databaseName; }
  const std::string& SkinLabel() const { return m_skinLabel; }
  const std::vector<SkinnableObjectInfo>& Skins() const { return m_skins; }

  /// The skin of the first entry with exactly that key, or none.
  std::shared_ptr<SkinnableObject> Find(std::string_view key) const;
  /// Appends the skin unless its key is known (an entry of the data or an earlier add).
  void Add(std::shared_ptr<SkinnableObject> skin);
  void Clear();
  /// A new, enabled database with the same names and a new list of the same entries.
  std::shared_ptr<SkinnableObjectDatabase> DeepCopy() const;

  /// The entries as the data names them: each skin resource is loaded once, here. An entry
  /// whose resource is missing is left out, logged.
  void LoadSkins();

  template <class V>
  friend void Fields(V& v, SkinnableObjectDatabase& d) {
    ConfigAssetFields(v, d);
    v("_DatabaseName", d.m_databaseName);
    v("_SkinLabel", d.m_skinLabel);
    v("_Skins", d.m_entries);
  }

  /// One entry as written in the data.
  struct Entry {
    std::string SkinKey;
    std::string DebugDescription;
    std::string Path;
  };

 private:
  std::string m_databaseName;
  std::string m_skinLabel;
  std::vector<Entry> m_entries;
  std::vector<SkinnableObjectInfo> m_skins;
  std::optional<std::unordered_set<std::string>> m_skinKeys;  // built on the first Add
};

template <class V>
void Fields(V& v, SkinnableObjectDatabase::Entry& e) {
  v("SkinKey", e.SkinKey);
  v("DebugDescription", e.DebugDescription);
  v("Path", e.Path);
}

}  // namespace vantrel::runtime
